#pragma once
// Qt's application object for a command that waits on sockets and timers.

#include <QCoreApplication>

namespace zt::cli {

class CliEventLoop {
 public:
  CliEventLoop() : application_(argc_, argv_) {}

 private:
  int argc_ = 1;
  char name_[16] = "zarnotool-cli";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication application_;
};

// Whole or decimal seconds of a time-out option in milliseconds; a
// UsageError when the text is not a positive number.
int TimeoutMilliseconds(const std::string& option, const std::string& seconds);

} // namespace zt::cli
