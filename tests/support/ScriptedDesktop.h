#pragma once
// A DesktopServices implementation for tests: records what would have been
// opened instead of starting applications.

#include "app/shell/DesktopServices.h"

#include <vector>

namespace zt::test {

class ScriptedDesktop : public DesktopServices {
 public:
  std::vector<QUrl> opened;

  void Open(const QUrl& target) override { opened.push_back(target); }
};

} // namespace zt::test
