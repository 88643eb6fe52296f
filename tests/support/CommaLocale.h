#pragma once
// Switches the C library to a locale whose decimal mark is a comma, as a
// user in Germany or France has it, for the lifetime of the object. The
// locale is compiled from the system's locale sources into a folder of the
// test, so the test sees the same whatever locales the machine has
// installed; `scripts/deps` installs the sources.

#include "support/TempDir.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zt::test {

class CommaLocale {
 public:
  CommaLocale() {
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder_.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    // localedef exits with 1 for warnings while still writing the locale.
    (void)std::system(command.c_str());
    ::setenv("LOCPATH", folder_.dir().c_str(), 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      ::unsetenv("LOCPATH");
      throw std::runtime_error("cannot make the de_DE.UTF-8 locale (are the locale sources installed?)");
    }
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // What the C library itself prints for 0.5 now: "0,5".
  static std::string DecimalMark() { return std::localeconv()->decimal_point; }

 private:
  TempDir folder_;
};

} // namespace zt::test
