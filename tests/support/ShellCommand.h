#pragma once
// Running a shell command from a test: quoting words for the shell, and
// collecting what a command run in a test folder prints.

#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <string>

namespace zt::test {

inline std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Standard output of a shell command run in `dir`; standard error goes to
// the folder's stderr.txt.
inline std::string ShellOutput(const TempDir& dir, const std::string& command) {
  const std::string line =
      "cd " + ShellQuote(dir.dir()) + " && env ASAN_OPTIONS=detect_leaks=0 " + command + " 2>>stderr.txt";
  FILE* pipe = ::popen(line.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
  ::pclose(pipe);
  return out;
}

} // namespace zt::test
