#pragma once
// One HTTP fetch on a socket: its phases, the time-out of each phase and the
// received bytes. Made for one fetch and dropped after it.

#include "net/core/HttpResponseBuffer.h"
#include "net/core/UrlParts.h"

#include <QEventLoop>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

#include <functional>
#include <string>

namespace zt {

class InternalInetpas : public QObject {
  Q_OBJECT

 public:
  // Fetch states.
  static constexpr int kIdle = 0, kLookingUp = 1, kConnecting = 2, kRequestSent = 3, kReceiving = 4, kFinished = 5,
                       kFailed = -1;

  InternalInetpas(UrlParts url, int connectTimeoutMs, int readTimeoutMs);

  // Opens the connection and processes events (the windows stay responsive)
  // until the server closes the connection, an error or a time-out.
  void Run();

  int state() const { return state_; }
  const HttpResponseBuffer& response() const { return response_; }
  // The message of a failed fetch (UTF-8).
  const std::string& error() const { return error_; }

  // Called after each received block with the bytes received so far.
  std::function<void(std::size_t)> onBlock;

 private:
  void SocketStateChanged(QAbstractSocket::SocketState socketState);
  void Connected();
  void DataArrived();
  void Closed();
  void SocketError(QAbstractSocket::SocketError socketError);
  void TimedOut();
  // Enters a phase watched by the timer for `milliseconds`.
  void EnterPhase(int state, int milliseconds);
  void Fail(std::string message);
  void End();

  UrlParts url_;
  int connectTimeoutMs_;
  int readTimeoutMs_;
  QSslSocket socket_;
  QTimer timer_;
  QEventLoop loop_;
  HttpResponseBuffer response_;
  std::string block_; // the block being read
  QList<QSslError> certificateErrors_;
  int state_ = kIdle;
  bool ended_ = false;
  std::string error_;
};

} // namespace zt
