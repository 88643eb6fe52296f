/*
 * Runs the FTP control connection over one QSslSocket. Connect resets the reply reader and opens
 * the socket. Command writes a CRLF-ended line and then waits in Read for a complete reply.
 * StartTls upgrades the open socket in place. Every wait goes through WaitUntil, so the event loop
 * keeps running, and failures throw FtpLinkError with a readable reason.
 */
#include "net/FtpControlChannel.h"

#include "net/FtpLinkError.h"
#include "net/SocketWait.h"
#include "net/TlsTrust.h"

namespace zt {
namespace {

// Joins the messages with "; " and puts no separator before the first, so two errors give "A; B".
std::string SslErrorsText(const QList<QSslError>& errors) {
  std::string text;
  for (const QSslError& error : errors) text += (text.empty() ? "" : "; ") + error.errorString().toStdString();
  return text;
}

} // namespace

void FtpControlChannel::Connect(const QString& host, quint16 port, int connectTimeoutMs) {
  // A fresh reader, so bytes left from an earlier connection cannot be taken as part of this
  // server's first reply.
  reader_ = FtpReplyReader();
  socket_.abort();
  socket_.connectToHost(host, port);
  // Settles on either outcome, connected or back to unconnected after a failure; false only when
  // the time runs out.
  const bool settled = WaitUntil(socket_, connectTimeoutMs, [this] {
    return socket_.state() == QAbstractSocket::ConnectedState || socket_.state() == QAbstractSocket::UnconnectedState;
  });
  if (!settled) {
    socket_.abort();
    throw FtpLinkError("connection timed out");
  }
  if (!IsOpen()) throw FtpLinkError(socket_.errorString().toStdString());
}

FtpReply FtpControlChannel::Read(int timeoutMs) {
  std::optional<FtpReply> reply;
  // The condition is also checked once before any waiting, so a reply the reader already holds is
  // returned without new bytes.
  const bool arrived = WaitUntil(socket_, timeoutMs, [&] {
    if (socket_.bytesAvailable() > 0) reader_.Feed(socket_.readAll().toStdString());
    reply = reader_.Next();
    return reply.has_value() || socket_.state() == QAbstractSocket::UnconnectedState;
  });
  if (reply) return *reply;
  const std::string why = arrived ? "the server closed the connection" : "no reply from the server in time";
  socket_.abort();
  throw FtpLinkError(why);
}

FtpReply FtpControlChannel::Command(const std::string& line, int timeoutMs) {
  if (!IsOpen()) throw FtpLinkError("the connection is closed");
  socket_.write(QByteArray::fromStdString(line + "\r\n"));
  return Read(timeoutMs);
}

void FtpControlChannel::StartTls(const QString& peerName, int timeoutMs) {
  QList<QSslError> errors;
  const auto connection =
      QObject::connect(&socket_, &QSslSocket::sslErrors, [&errors](const QList<QSslError>& list) { errors = list; });
  // Keeps the negotiated session so that data connections can resume it through tlsSession().
  socket_.setSslConfiguration(ResumableSslConfiguration());
  socket_.setPeerVerifyName(peerName);
  socket_.startClientEncryption();
  const bool done = WaitUntil(socket_, timeoutMs, [this] {
    return socket_.isEncrypted() || socket_.state() != QAbstractSocket::ConnectedState;
  });
  QObject::disconnect(connection);
  if (socket_.isEncrypted()) return;
  socket_.abort();
  if (!errors.isEmpty()) throw FtpLinkError("certificate not trusted: " + SslErrorsText(errors));
  throw FtpLinkError(done ? "the TLS handshake failed" : "the TLS handshake timed out");
}

void FtpControlChannel::Close() {
  if (socket_.state() == QAbstractSocket::UnconnectedState) return;
  socket_.disconnectFromHost();
  if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.abort();
}

} // namespace zt
