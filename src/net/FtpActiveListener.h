#pragma once
// The listening end of an active-mode data connection. Accepted connections
// are TLS-capable sockets, so that a protected data channel can start its
// handshake on them as the client side.

#include <QTcpServer>

namespace zt {

class FtpActiveListener : public QTcpServer {
  Q_OBJECT

 public:
  using QTcpServer::QTcpServer;

 protected:
  void incomingConnection(qintptr descriptor) override;
};

} // namespace zt
