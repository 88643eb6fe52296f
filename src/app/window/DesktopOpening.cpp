/*
 * Asks the desktop services to open a target and, when they report a failure, notifies the user
 * with the target's text and the reason.
 */
#include "app/window/DesktopOpening.h"

#include "app/shell/DesktopServices.h"
#include "app/shell/core/OpenFailure.h"
#include "formats/Dialogs.h"

namespace zt {

void OpenOnDesktop(DesktopServices& desktop, Dialogs& dialogs, const QUrl& target) {
  desktop.Open(target, [&dialogs, text = TargetText(target)](const std::string& reason) {
    dialogs.Notify(OpenFailureMessage(text, reason));
  });
}

} // namespace zt
