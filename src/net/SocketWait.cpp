/*
 * Runs a local event loop until `done` holds or the deadline passes. Each signal of the watched
 * object that may change the condition quits the loop so it is checked again. A single-shot timer
 * set to the remaining time wakes the loop at the deadline even if no signal comes.
 */
#include "net/SocketWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace zt {

bool WaitUntil(QObject& source, int timeoutMs, const std::function<bool()>& done) {
  // A condition that already holds returns at once, with no loop and no need for a signal.
  if (done()) return true;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  const auto wake = [&loop] { loop.quit(); };
  if (auto* socket = qobject_cast<QAbstractSocket*>(&source)) {
    QObject::connect(socket, &QAbstractSocket::readyRead, &loop, wake);
    QObject::connect(socket, &QAbstractSocket::bytesWritten, &loop, wake);
    QObject::connect(socket, &QAbstractSocket::stateChanged, &loop, wake);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, wake);
  }
  if (auto* ssl = qobject_cast<QSslSocket*>(&source)) {
    QObject::connect(ssl, &QSslSocket::encrypted, &loop, wake);
    QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, &loop, wake);
    QObject::connect(ssl, &QSslSocket::sslErrors, &loop, wake);
    QObject::connect(ssl, &QSslSocket::handshakeInterruptedOnError, &loop, wake);
  }
  if (auto* server = qobject_cast<QTcpServer*>(&source))
    QObject::connect(server, &QTcpServer::newConnection, &loop, wake);
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // At least 1 ms, so that the timer is still armed when less than a millisecond remains.
    timer.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    loop.exec();
  }
  return true;
}

} // namespace zt
