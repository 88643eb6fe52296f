#pragma once
// Opening a target with the desktop's application, a failure told to the
// user with the target and the reason.

class QUrl;

namespace zt {

class DesktopServices;
class Dialogs;

void OpenOnDesktop(DesktopServices& desktop, Dialogs& dialogs, const QUrl& target);

} // namespace zt
