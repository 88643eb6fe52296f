/*
 * Creates and owns the accessory windows as children of the main window, binds their commands and
 * passes document, pattern, view and stage changes on to them. The constructor builds only the
 * bookmarks dock; each Create call builds one more window and has Keep place it under its own
 * configuration key. BindCommands and most handlers dereference the window pointers unchecked, so
 * every Create call must come first. The destructor deletes the windows itself, ahead of the main
 * window's child teardown.
 */
#include "app/window/AccessoryWindows.h"

#include "app/config/AppConfig.h"
#include "app/cpu/CpuUsageWindow.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/CommandTable.h"
#include "editor/core/DocumentEditor.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkWindow.h"
#include "editor/windows/CoordinateDialog.h"
#include "editor/windows/OverviewWindow.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/WorldMapEditor.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>
#include <QMainWindow>

namespace zt {

// The bookmarks panel takes the AddBookmark action from the command table, so that action must
// already exist there.
AccessoryWindows::AccessoryWindows(Parts parts) : QObject(&parts.window), parts_(std::move(parts)) {
  bookmarks_ = new BookmarkWindow(parts_.editor.document(), parts_.map, parts_.dialogs,
                                  *parts_.commands.action(Command::AddBookmark), &parts_.window);
  parts_.window.addDockWidget(Qt::LeftDockWidgetArea, bookmarks_);
  // Going to a bookmark redraws the overview the same way a stage change does.
  connect(bookmarks_, &BookmarkWindow::wentToBookmark, this, &AccessoryWindows::StageChanged);
}

void AccessoryWindows::CreateToolWindow() {
  toolWindow_ = new ToolWindow(parts_.editor.document(), parts_.pattern, parts_.map.view(), &parts_.window);
  Keep(*toolWindow_, "ToolWindow", OwnedPlace::Corner);
}

void AccessoryWindows::Keep(QWidget& window, const char* key, OwnedPlace place) {
  KeepOwnedWindowPlace(window, parts_.window, parts_.config, key, place);
}

void AccessoryWindows::CreateCoordinateDialog() {
  coordinates_ = new CoordinateDialog(parts_.editor.document(), parts_.dialogs, &parts_.window);
}

void AccessoryWindows::CreateCpuWindow() {
  cpuWindow_ = new CpuUsageWindow(&parts_.window);
  Keep(*cpuWindow_, "CpuUsageWindow", OwnedPlace::Corner);
}

void AccessoryWindows::CreateConsole() {
  MapPage& page = parts_.map;
  // The scroll hook captures the map page by reference, so the page must outlive the console.
  console::MapViewHooks hooks{parts_.redrawMap, [&page](int x, int y) { page.ScrollTo(x, y); }};
  console_ = new console::ScriptConsole(parts_.editor, std::move(hooks), &parts_.window, nullptr,
                                        QString::fromStdString(parts_.config.programFolder()));
  Keep(*console_, "ScriptConsole", OwnedPlace::Middle);
}

void AccessoryWindows::CreateWorldMapEditor() {
  worldMap_ = new WorldMapEditor(parts_.editor, parts_.pattern, parts_.worldPicture, parts_.worldPicturePath,
                                 parts_.dialogs, &parts_.window);
  Keep(*worldMap_, "WorldMapEditor", OwnedPlace::Middle);
}

void AccessoryWindows::CreateOverview() {
  overview_ = new OverviewWindow(parts_.editor.document(), parts_.map, &parts_.window);
  Keep(*overview_, "OverviewWindow", OwnedPlace::Corner);
}

// A window never created is still a null pointer here, which delete ignores.
AccessoryWindows::~AccessoryWindows() {
  delete console_;
  delete cpuWindow_;
  delete bookmarks_;
  delete worldMap_;
  delete coordinates_;
  delete overview_;
  delete toolWindow_;
}

void AccessoryWindows::BindCommands() {
  CommandTable& commands = parts_.commands;
  // Wraps a toggle so that it does nothing while no document is loaded; only the tool window and
  // overview commands use it.
  const auto whenLoaded = [this](auto toggle) {
    return [this, toggle] {
      if (parts_.editor.document().loaded) toggle();
    };
  };
  commands.Bind(Command::ShowToolWindow, whenLoaded([this] { toolWindow_->Toggle(); }));
  commands.Bind(Command::ShowOverview, whenLoaded([this] { overview_->Toggle(); }));
  commands.Bind(Command::CoordinateDialog, [this] { coordinates_->exec(); });
  commands.Bind(Command::EditWorldMap, [this] {
    worldMap_->show();
    worldMap_->raise();
    worldMap_->activateWindow();
  });
  commands.Bind(Command::ShowBookmarks, [this] { bookmarks_->Toggle(); });
  commands.Bind(Command::AddBookmark, [this] { bookmarks_->AskForBookmark(); });
  commands.Bind(Command::ScriptConsole, [this] { console_->Present(); });
  commands.Bind(Command::ShowCpuUsage, [this] {
    cpuWindow_->show();
    cpuWindow_->raise();
  });
}

// Only the bookmarks panel is restored here; the overview's stored flag is read in DocumentLoaded
// instead.
void AccessoryWindows::RestoreVisibility() { bookmarks_->setVisible(parts_.config.Read(keys::kBookmarkPanel)); }

void AccessoryWindows::StoreVisibility() {
  AppConfig& config = parts_.config;
  config.Write(keys::kShowPositionWindow, overview_->isVisible());
  // isHidden rather than isVisible counts the panel as shown even while the main window itself is
  // hidden.
  config.Write(keys::kBookmarkPanel, !bookmarks_->isHidden());
}

void AccessoryWindows::DocumentLoaded() {
  toolWindow_->DrawPalette();
  toolWindow_->show();
  if (parts_.config.Read(keys::kShowPositionWindow)) overview_->show();
  // Checked after the show above, so the overview draws whether the option just showed it or it
  // was already open.
  if (overview_->isVisible()) overview_->DrawOverview();
  if (worldMap_->isVisible()) worldMap_->DrawMap();
  BookmarksChanged();
}

void AccessoryWindows::PatternReloaded() {
  toolWindow_->DrawPalette();
  if (worldMap_->isVisible()) worldMap_->DrawMap();
}

void AccessoryWindows::ViewOptionsChanged() {
  // This can run before the tool window exists or with no document loaded, and in both cases it
  // does nothing.
  if (!parts_.editor.document().loaded || !toolWindow_) return;
  toolWindow_->DrawPalette();
  if (overview_->isVisible()) overview_->MoveViewport();
}

void AccessoryWindows::StageChanged() {
  if (overview_->isVisible()) overview_->DrawOverview();
}

void AccessoryWindows::BookmarksChanged() { bookmarks_->ReloadFromDocument(); }

void AccessoryWindows::ApplyStayOnTop() {
  // The tool window's setting takes effect only while a document is loaded.
  if (parts_.editor.document().loaded && toolWindow_)
    toolWindow_->SetStayOnTop(parts_.config.Read(keys::kStayTopToolWindow));
}

void AccessoryWindows::StopScript() { console_->StopScript(); }

} // namespace zt
