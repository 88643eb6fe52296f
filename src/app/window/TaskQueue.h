#pragma once
// Runs tasks one after another on a thread of its own, in the order they
// were posted: slow file work leaves the user interface free.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zt {

class TaskQueue {
 public:
  TaskQueue();
  // Runs what was posted, then ends the thread.
  ~TaskQueue();
  TaskQueue(const TaskQueue&) = delete;
  TaskQueue& operator=(const TaskQueue&) = delete;

  // The task must not throw: it reports its own failures.
  void Post(std::function<void()> task);
  // Returns once every task posted before has run.
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_; // last: it starts when everything above exists
};

} // namespace zt
