#pragma once
// One data connection of an FTP session, for one listing or file: opened by
// connecting to the server (passive) or by accepting its connection
// (active), optionally protected by TLS, then sent to or read from.

#include <QHostAddress>
#include <QSslSocket>

#include <functional>
#include <memory>
#include <string>

namespace zt {

class FtpActiveListener;

class FtpDataChannel {
 public:
  struct Timeouts {
    int connectMs;
    int receiveMs;
  };
  // `tlsPeerName` empty: a plain channel. Otherwise TLS, resuming
  // `tlsSession` (the control connection's) when given.
  FtpDataChannel(Timeouts timeouts, QString tlsPeerName, QByteArray tlsSession = {});
  ~FtpDataChannel();
  FtpDataChannel(const FtpDataChannel&) = delete;
  FtpDataChannel& operator=(const FtpDataChannel&) = delete;

  // Passive: connects at once. Throws FtpLinkError.
  void ConnectTo(const QHostAddress& host, quint16 port);
  // Active: listens on `local` and returns the port to announce; Accept
  // takes the server's connection once the command was sent.
  quint16 Listen(const QHostAddress& local);
  void Accept();

  // Queues bytes, written out in large pieces, waiting while much is still
  // unsent, so memory stays small and the caller learns of a broken
  // connection early.
  void Send(const char* bytes, qint64 size);
  // Everything sent and the sending half closed, so the server sees the
  // end; returns once the server has closed its end (or a receive time-out
  // has passed), so nothing it sends late can cut the file short.
  void FinishSending();
  // Reads until the server closes the connection; `received` is told the
  // size of every block as it arrives.
  std::string ReceiveAll(const std::function<void(qint64)>& received);
  void Abort();

 private:
  void StartTlsIfWanted();
  void WriteGathered();
  qint64 Unsent() const;

  Timeouts timeouts_;
  QString tlsPeerName_;
  QByteArray tlsSession_;
  std::unique_ptr<FtpActiveListener> listener_;
  std::unique_ptr<QSslSocket> ownSocket_; // passive mode
  QSslSocket* socket_ = nullptr;          // passive: ownSocket_; active: the listener's child
  bool wasEncrypted_ = false;
  std::string gathered_; // sent bytes not yet handed to the socket
};

} // namespace zt
