#pragma once
// Waiting in tests for something the event loop brings: the loop runs until
// the condition holds or the time limit has passed, whichever comes first.

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace zt::test {

inline bool WaitUntil(const std::function<bool()>& condition, int limitMilliseconds = 30000) {
  if (condition()) return true;
  QEventLoop loop;
  QTimer check;
  QTimer limit;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (condition()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  check.start(5);
  limit.setSingleShot(true);
  limit.start(limitMilliseconds);
  loop.exec();
  return condition();
}

} // namespace zt::test
