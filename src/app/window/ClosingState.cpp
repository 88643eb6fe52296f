/*
 * Stops the script, deletes the working file and removes the recovery copy before writing any
 * configuration. Then it stores the recent files, the refresh choice, window visibility and
 * places, the message panel and the zoom.
 */
#include "app/window/ClosingState.h"

#include "app/config/AppConfig.h"
#include "app/config/RecentFiles.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/AutoRefresh.h"
#include "app/window/Autosave.h"
#include "app/window/MainWindowPlace.h"
#include "app/window/MessagePanel.h"
#include "app/window/ViewOptionsFromConfig.h"

#include <QMainWindow>

#include <cstdio>

namespace zt {

void StoreStateAtClosing(const ClosingParts& parts) {
  // First what closing must do even when the configuration file cannot be
  // written.
  parts.accessories.StopScript();
  std::remove(parts.config.FileSettingsNow().WorkFile().c_str());
  parts.autosave.Closed();
  AppConfig& config = parts.config;
  parts.recentFiles.Store(config);
  // Ticked gives -1 when no item has been chosen, and the stored value is then left as it was.
  if (const int ticked = parts.autoRefresh.Ticked(); ticked >= 0) config.Write(keys::kAutoReload, ticked);
  parts.accessories.StoreVisibility();
  StoreOwnedWindowPlaces(parts.window);
  StoreMainWindowPlace(parts.window, config);
  config.Write(keys::kMessagePanel, parts.messages.shown());
  StoreZoom(parts.map, config);
}

} // namespace zt
