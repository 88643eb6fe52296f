#pragma once
// A DesktopServices implementation for tests: records what would have been
// opened instead of starting applications, and fails when told to.

#include "app/shell/DesktopServices.h"

#include <string>
#include <vector>

namespace zt::test {

class ScriptedDesktop : public DesktopServices {
 public:
  std::vector<QUrl> opened;
  std::string failWith; // when not empty, every opening fails with this reason

  void Open(const QUrl& target, Failed failed) override {
    opened.push_back(target);
    if (!failWith.empty() && failed) failed(failWith);
  }
};

} // namespace zt::test
