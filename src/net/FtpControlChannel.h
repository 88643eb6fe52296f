#pragma once
// The control connection of an FTP session: commands out, replies in, with
// the time-outs of the session bounding every wait. It can be switched to
// TLS ("AUTH TLS") once connected.

#include "net/core/FtpReply.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

#include <string>

namespace zt {

class FtpControlChannel {
 public:
  // Throw FtpLinkError when the connection fails or the time is up.
  void Connect(const QString& host, quint16 port, int connectTimeoutMs);
  FtpReply Read(int timeoutMs);
  FtpReply Command(const std::string& line, int timeoutMs);
  // The handshake, verified against `peerName` with the trusted certificates.
  void StartTls(const QString& peerName, int timeoutMs);
  void Close();

  bool IsOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  QHostAddress peerAddress() const { return socket_.peerAddress(); }
  QHostAddress localAddress() const { return socket_.localAddress(); }
  // The TLS session of the connection, for protected data connections to
  // resume (servers may refuse any that does not); empty without TLS.
  QByteArray tlsSession() const { return socket_.sslConfiguration().sessionTicket(); }

 private:
  QSslSocket socket_;
  FtpReplyReader reader_;
};

} // namespace zt
