/*
 * Runs CheckStage on a std::thread and posts the verdict back to the object's thread through a
 * queued call, where it is stored and finished is emitted. cancelled_ is shared with the worker as
 * its cancel flag, and a 200 ms ticker emits progressed while a check runs.
 */
#include "play/view/StageCheckRunner.h"

#include <QMetaObject>

namespace zt::play {

StageCheckRunner::StageCheckRunner(QObject* parent) : QObject(parent) {
  ticker_.setInterval(200);
  connect(&ticker_, &QTimer::timeout, this, [this] { emit progressed(elapsed(), budget_); });
}

StageCheckRunner::~StageCheckRunner() {
  cancelled_ = true;
  Join();
}

void StageCheckRunner::Join() {
  if (worker_.joinable()) worker_.join();
}

bool StageCheckRunner::Start(PageValues page, int stage, std::chrono::seconds budget) {
  if (running_) return false;
  // A thread left from an earlier check must be joined before worker_ is assigned again.
  Join();
  cancelled_ = false;
  running_ = true;
  started_ = std::chrono::steady_clock::now();
  budget_ = std::chrono::duration_cast<std::chrono::milliseconds>(budget).count();
  auto result = std::make_shared<StageVerdict>();
  result_ = result;
  ticker_.start();
  worker_ = std::thread([this, result, page = std::move(page), stage, budget] {
    CheckOptions options;
    options.limits.time = budget;
    options.cancelled = &cancelled_;
    *result = CheckStage(page, stage, options);
    // Back on the user-interface thread: the answer, then the signal.
    QMetaObject::invokeMethod(
        this,
        [this, result] {
          // Only the answer belonging to the latest Start is taken.
          if (result != result_) return;
          Join();
          verdict_ = *result;
          running_ = false;
          ticker_.stop();
          emit finished();
        },
        Qt::QueuedConnection);
  });
  return true;
}

void StageCheckRunner::Cancel() { cancelled_ = true; }

qint64 StageCheckRunner::elapsed() const {
  if (!running_) return 0;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
}

} // namespace zt::play
