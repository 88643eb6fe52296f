#pragma once
// Runs part of a test in a forked child process, so that what it changes
// about the process (a file-size limit, signal handlers, the user it runs
// as) or a signal that stops or kills it never reaches the test itself.

#include <csignal>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zt::test {

struct ChildOutcome {
  bool killed = false; // stopped in the middle and then killed with SIGKILL
  int exitCode = -1;
  std::string report; // what the child wrote to its report pipe
};

// Runs `body` in a child; its return value is the child's report. A child
// that stops itself (SIGSTOP) is killed with SIGKILL where it stands.
inline ChildOutcome RunInChild(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    const std::string report = body();
    [[maybe_unused]] const ssize_t written = ::write(channel[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  ChildOutcome outcome;
  int status = 0;
  ::waitpid(pid, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    outcome.killed = true;
  }
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
    outcome.report.append(buffer, static_cast<std::size_t>(got));
  ::close(channel[0]);
  return outcome;
}

// Limits the size of every file the calling process writes; with `stop`, a
// write past the limit stops the process (to be killed in the middle of its
// save), otherwise the write fails as on a full disk.
inline void LimitFileSize(rlim_t bytes, bool stop) {
  if (stop) std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
  else std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The administrator writes into read-only folders; give that up for the
// rest of the calling process (a child) by becoming an ordinary user.
inline void BecomeOrdinaryUser() {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  [[maybe_unused]] const int groups = ::setgroups(0, nullptr);
  [[maybe_unused]] const int group = ::setgid(kNobody);
  [[maybe_unused]] const int user = ::setuid(kNobody);
}

} // namespace zt::test
