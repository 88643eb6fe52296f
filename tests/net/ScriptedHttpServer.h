#pragma once
// An HTTP server on 127.0.0.1 for client tests. Each connection waits for
// the whole request, then sends the scripted blocks one at a time, each only
// after the client has reported the one before (so every block reaches the
// client as one block), and then closes the connection or stalls. With a
// certificate it speaks TLS.

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <string>
#include <vector>

namespace zt::test {

class ScriptedHttpServer : public QTcpServer {
  Q_OBJECT

 public:
  struct Script {
    std::vector<std::string> blocks;
    bool closeAtEnd = true; // false: keep the connection open and send nothing more
    bool answer = true;     // false: never read the request nor answer
  };

  explicit ScriptedHttpServer(Script script);
  void UseTls(const QSslCertificate& certificate, const QSslKey& key);

  quint16 port() const { return serverPort(); }
  std::string url(const std::string& path = "/") const;
  // Every request byte received so far.
  const std::string& request() const { return request_; }
  // The client got a block: the next one goes out.
  void ClientReceivedBlock();

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void RequestBytesArrived();
  void SendNext();

  Script script_;
  QSslCertificate certificate_;
  QSslKey key_;
  QSslSocket* socket_ = nullptr;
  std::string request_;
  std::size_t next_ = 0;
  bool answering_ = false;
};

} // namespace zt::test
