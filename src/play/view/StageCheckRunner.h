#pragma once
// The stage checker on a worker thread, so the editor stays responsive: one
// check at a time, cancelled on request (an edit of the document cancels
// it), its answer handed back on the user-interface thread.

#include "play/check/StageCheck.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace zt::play {

class StageCheckRunner : public QObject {
  Q_OBJECT

 public:
  explicit StageCheckRunner(QObject* parent = nullptr);
  // Cancels a running check and waits for its thread.
  ~StageCheckRunner() override;

  // Starts checking `stage` of the page; false while a check runs.
  bool Start(PageValues page, int stage, std::chrono::seconds budget);
  void Cancel();
  bool running() const { return running_; }
  // The answer of the last check that ended.
  const StageVerdict& verdict() const { return verdict_; }
  // Milliseconds since the running check started, and its budget.
  qint64 elapsed() const;
  qint64 budget() const { return budget_; }

 signals:
  void progressed(qint64 elapsedMilliseconds, qint64 budgetMilliseconds);
  void finished();

 private:
  void Join();

  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  std::shared_ptr<StageVerdict> result_;
  StageVerdict verdict_;
  bool running_ = false;
  std::chrono::steady_clock::time_point started_;
  qint64 budget_ = 0;
  QTimer ticker_; // reports progress while a check runs
};

} // namespace zt::play
