/*
 * Implements EditorHooks by forwarding each call to the main window or to one of its parts, so the
 * readers and writers reach the window only through these calls.
 */
#include "app/window/WindowHooks.h"

#include "app/settings/SettingsPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/Autosave.h"
#include "app/window/DocumentSetup.h"
#include "app/window/MainWindow.h"
#include "app/window/NetCommands.h"
#include "app/window/PageControl.h"
#include "app/window/StageCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

namespace zt {

void WindowHooks::SetStageSelectorItems(int count) { window_.stageCommands().SetSelectorItems(count); }

// The type is not passed on; the window refreshes its commands as a whole.
void WindowHooks::EnableStageCommands(StageType /*type*/) { window_.RefreshCommands(); }

void WindowHooks::EnableSettings(StageType type) { window_.settingsPage().EnableForType(type); }

void WindowHooks::LoadDocumentImages(StageDocument&) { window_.documentSetup().LoadDocumentImages(); }

void WindowHooks::RedrawMap() { window_.RedrawMap(); }

void WindowHooks::DocumentReplaced(StageDocument&) {
  // The editor's history is cleared because its steps belong to the document that was replaced;
  // then autosave learns that a document was read, along with the password that was typed.
  window_.editor().Reset();
  window_.autosave().DocumentRead(window_.typedPassword());
}

void WindowHooks::RefreshWindow() { window_.update(); }

void WindowHooks::AddRecentFile(const std::string& path) { window_.AddRecentFile(path); }

void WindowHooks::BookmarksChanged() { window_.accessories().BookmarksChanged(); }

void WindowHooks::BeforeWriteProject() {
  // The settings page's values are taken into the document only when that page is the current one.
  if (window_.currentPage() == kSettingsPage) window_.TakeSettings();
}

bool WindowHooks::FetchUrlToFile(const std::string& url, const std::string& path) {
  return window_.netCommands().FetchUrlToFile(url, path);
}

} // namespace zt
