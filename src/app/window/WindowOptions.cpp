/*
 * Applies the options stored by the options dialog to the accessory windows, the main window's
 * stay-on-top state, the page tabs and the map view. It also builds the dialog so that each apply
 * runs the same path and then the caller's callback. At start-up the same path runs with the chip
 * size treated as changed, and then the stored zoom is restored.
 */
#include "app/window/WindowOptions.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/pages/TextMapPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/MainWindowPlace.h"
#include "app/window/PageControl.h"
#include "app/window/ViewOptionsFromConfig.h"

#include <QMainWindow>

namespace zt {

void ApplyWindowOptions(const WindowOptionParts& parts, bool chipSizeChanged) {
  parts.accessories.ApplyStayOnTop();
  KeepMainWindowOnTop(parts.window, parts.config);
  parts.pages.SetTabSide(parts.config.Read(keys::kTabPosition));
  ApplyStoredViewOptions(parts.view, parts.config, chipSizeChanged);
  parts.accessories.ViewOptionsChanged();
}

void ApplyStartingWindowOptions(const WindowOptionParts& parts) {
  // The chip size is applied here, and the zoom is restored after it so that the chip size does
  // not override it.
  ApplyWindowOptions(parts, true);
  RestoreStoredZoom(parts.view, parts.config);
}

OptionsDialog* MakeOptionsDialog(AppConfig& config, const WindowOptionParts& parts, TextMapPage& textMap,
                                 std::function<void()> applied) {
  // The dialog is a child of the window, which owns and deletes it.
  auto* dialog = new OptionsDialog(config, {}, &parts.window);
  QObject::connect(dialog, &OptionsDialog::TextMapColourChanged, &textMap,
                   [&textMap](bool coloured) { textMap.SetColouring(coloured); });
  QObject::connect(dialog, &OptionsDialog::SettingsApplied, dialog,
                   [parts, applied = std::move(applied)](bool chipSizeChanged) {
                     ApplyWindowOptions(parts, chipSizeChanged);
                     applied();
                   });
  return dialog;
}

} // namespace zt
