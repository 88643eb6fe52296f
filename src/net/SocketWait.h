#pragma once
// Waiting for a socket on the user-interface thread: the event loop runs
// (so windows repaint and take input) until a condition holds or the time
// is up. Every signal of the watched object that may change the condition
// wakes the wait to look again.

#include <functional>

class QObject;

namespace zt {

// True when `done` held before `timeoutMs` passed. `source` is a
// QAbstractSocket (QSslSocket included) or a QTcpServer.
bool WaitUntil(QObject& source, int timeoutMs, const std::function<bool()>& done);

} // namespace zt
