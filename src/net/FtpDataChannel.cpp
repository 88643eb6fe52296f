#include "net/FtpDataChannel.h"

#include "net/FtpActiveListener.h"
#include "net/FtpLinkError.h"
#include "net/SocketWait.h"
#include "net/TlsTrust.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zt {
namespace {

// Send gathers bytes until this much is there and then hands them to the
// socket in one piece, so that the server reads large pieces rather than
// one per block...
constexpr std::size_t kGather = 64 * 1024;
// ...and waits while more than this is queued and not yet on the wire.
constexpr qint64 kHighWater = 512 * 1024;

bool Closed(const QAbstractSocket& socket) { return socket.state() == QAbstractSocket::UnconnectedState; }

} // namespace

FtpDataChannel::FtpDataChannel(Timeouts timeouts, QString tlsPeerName, QByteArray tlsSession)
    : timeouts_(timeouts), tlsPeerName_(std::move(tlsPeerName)), tlsSession_(std::move(tlsSession)) {}

FtpDataChannel::~FtpDataChannel() { Abort(); }

void FtpDataChannel::ConnectTo(const QHostAddress& host, quint16 port) {
  ownSocket_ = std::make_unique<QSslSocket>();
  socket_ = ownSocket_.get();
  socket_->connectToHost(host, port);
  const bool settled = WaitUntil(*socket_, timeouts_.connectMs, [this] {
    return socket_->state() == QAbstractSocket::ConnectedState || Closed(*socket_);
  });
  if (!settled || Closed(*socket_)) {
    const std::string why = settled ? socket_->errorString().toStdString() : "data connection timed out";
    Abort();
    throw FtpLinkError(why);
  }
  StartTlsIfWanted();
}

quint16 FtpDataChannel::Listen(const QHostAddress& local) {
  listener_ = std::make_unique<FtpActiveListener>();
  if (!listener_->listen(local, 0)) throw FtpLinkError(listener_->errorString().toStdString());
  return listener_->serverPort();
}

void FtpDataChannel::Accept() {
  if (!WaitUntil(*listener_, timeouts_.connectMs, [this] { return listener_->hasPendingConnections(); }))
    throw FtpLinkError("the server did not open the data connection in time");
  socket_ = static_cast<QSslSocket*>(listener_->nextPendingConnection());
  listener_->close();
  StartTlsIfWanted();
}

void FtpDataChannel::StartTlsIfWanted() {
  if (tlsPeerName_.isEmpty()) return;
  socket_->setSslConfiguration(ResumableSslConfiguration(tlsSession_));
  socket_->setPeerVerifyName(tlsPeerName_);
  // Remembered: a socket no longer reports encryption once it has closed.
  QObject::connect(socket_, &QSslSocket::encrypted, [this] { wasEncrypted_ = true; });
  // Writes made before the handshake ends are held and sent encrypted after it.
  socket_->startClientEncryption();
}

qint64 FtpDataChannel::Unsent() const { return socket_->bytesToWrite() + socket_->encryptedBytesToWrite(); }

void FtpDataChannel::Send(const char* bytes, qint64 size) {
  if (Closed(*socket_)) throw FtpLinkError("the data connection was closed");
  gathered_.append(bytes, static_cast<std::size_t>(size));
  if (gathered_.size() < kGather) return;
  WriteGathered();
  if (Unsent() <= kHighWater) return;
  if (!WaitUntil(*socket_, timeouts_.receiveMs, [this] { return Unsent() <= kHighWater / 2 || Closed(*socket_); }))
    throw FtpLinkError("the data connection stalled");
  if (Closed(*socket_)) throw FtpLinkError("the data connection was closed");
}

void FtpDataChannel::WriteGathered() {
  socket_->write(gathered_.data(), static_cast<qint64>(gathered_.size()));
  gathered_.clear();
}

void FtpDataChannel::FinishSending() {
  WriteGathered();
  if (!WaitUntil(*socket_, timeouts_.receiveMs, [this] {
        const bool handshaking = !tlsPeerName_.isEmpty() && !socket_->isEncrypted();
        return (!handshaking && Unsent() == 0) || Closed(*socket_);
      }))
    throw FtpLinkError("the data connection stalled");
  if (Closed(*socket_)) throw FtpLinkError("the data connection was closed before all was sent");
  // All is with the system now, but perhaps not yet delivered. Closing the
  // connection outright would let anything the server still sends (a busy
  // TLS server sends its session tickets late) reset it and drop the rest
  // of the file. So the connection is kept open past the socket's close
  // (which ends TLS), only its sending half is shut, and what comes back is
  // read until the server closes its end after taking everything.
  const int kept = ::fcntl(static_cast<int>(socket_->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
  if (kept < 0) throw FtpLinkError("the data connection could not be kept open to its end");
  socket_->disconnectFromHost();
  if (!WaitUntil(*socket_, timeouts_.receiveMs, [this] { return Closed(*socket_); })) {
    ::close(kept);
    throw FtpLinkError("the data connection did not close");
  }
  ::shutdown(kept, SHUT_WR);
  QTcpSocket rest;
  if (!rest.setSocketDescriptor(kept, QAbstractSocket::ConnectedState, QIODevice::ReadOnly)) {
    ::close(kept); // the end is sent; the server's reply decides
    return;
  }
  // A server that keeps its end open is not waited for longer than a
  // receive; its reply on the control connection decides the transfer.
  WaitUntil(rest, timeouts_.receiveMs, [&rest] {
    rest.readAll();
    return Closed(rest);
  });
}

std::string FtpDataChannel::ReceiveAll(const std::function<void(qint64)>& received) {
  std::string data;
  const auto take = [&] {
    const QByteArray block = socket_->readAll();
    if (block.isEmpty()) return;
    data.append(block.constData(), static_cast<std::size_t>(block.size()));
    received(block.size());
  };
  for (;;) {
    const bool woke =
        WaitUntil(*socket_, timeouts_.receiveMs, [this] { return socket_->bytesAvailable() > 0 || Closed(*socket_); });
    if (!woke) throw FtpLinkError("no data from the server in time");
    take();
    if (Closed(*socket_)) break;
  }
  take();
  if (!tlsPeerName_.isEmpty() && !wasEncrypted_)
    throw FtpLinkError("the data connection was not protected: " + socket_->errorString().toStdString());
  return data;
}

void FtpDataChannel::Abort() {
  if (socket_) socket_->abort();
  if (listener_) listener_->close();
}

} // namespace zt
