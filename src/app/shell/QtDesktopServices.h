#pragma once
// The desktop services of the running program.

#include "app/shell/DesktopServices.h"

namespace zt {

class QtDesktopServices : public DesktopServices {
 public:
  void Open(const QUrl& target) override;
};

} // namespace zt
