#include "app/shell/QtDesktopServices.h"

#include <QDesktopServices>

namespace zt {

void QtDesktopServices::Open(const QUrl& target) { QDesktopServices::openUrl(target); }

} // namespace zt
