/*
 * Queues each accepted connection as a QSslSocket owned by the listener; a descriptor the socket
 * rejects is dropped.
 */
#include "net/FtpActiveListener.h"

#include <QSslSocket>

namespace zt {

void FtpActiveListener::incomingConnection(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  addPendingConnection(socket);
}

} // namespace zt
