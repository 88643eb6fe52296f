#include "app/window/AccessoryWindows.h"

#include "app/config/AppConfig.h"
#include "app/cpu/CpuUsageWindow.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/CommandTable.h"
#include "app/window/DocumentSetup.h"
#include "app/window/MainWindow.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkWindow.h"
#include "editor/windows/CoordinateDialog.h"
#include "editor/windows/OverviewWindow.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/WorldMapEditor.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>

namespace zt {

AccessoryWindows::AccessoryWindows(MainWindow& window) : QObject(&window), window_(window) {
  bookmarks_ = new BookmarkWindow(window.document(), window.mapPage(), window.dialogs(),
                                  *window.commands().action(Command::AddBookmark), &window);
  window.addDockWidget(Qt::LeftDockWidgetArea, bookmarks_);
  connect(bookmarks_, &BookmarkWindow::wentToBookmark, this, &AccessoryWindows::StageChanged);
}

void AccessoryWindows::CreateToolWindow() {
  toolWindow_ = new ToolWindow(window_.document(), window_.pattern(), window_.mapPage().view(), &window_);
  Keep(*toolWindow_, "ToolWindow", OwnedPlace::Corner);
}

void AccessoryWindows::Keep(QWidget& window, const char* key, OwnedPlace place) {
  KeepOwnedWindowPlace(window, window_, window_.config(), key, place);
}

void AccessoryWindows::CreateCoordinateDialog() {
  coordinates_ = new CoordinateDialog(window_.document(), window_.dialogs(), &window_);
}

void AccessoryWindows::CreateCpuWindow() {
  cpuWindow_ = new CpuUsageWindow(&window_);
  Keep(*cpuWindow_, "CpuUsageWindow", OwnedPlace::Corner);
}

void AccessoryWindows::CreateConsole() {
  MainWindow& window = window_;
  MapPage& page = window.mapPage();
  console::MapViewHooks hooks{[&window] { window.RedrawMap(); }, [&page](int x, int y) { page.ScrollTo(x, y); }};
  console_ = new console::ScriptConsole(page.view().editor(), std::move(hooks), &window, nullptr,
                                        QString::fromStdString(window.config().programFolder()));
  Keep(*console_, "ScriptConsole", OwnedPlace::Middle);
}

void AccessoryWindows::CreateWorldMapEditor() {
  MainWindow& window = window_;
  worldMap_ = new WorldMapEditor(
      window.editor(), window.pattern(), window.worldPicture(),
      [&window] { return window.documentSetup().WorldMapPicturePath(); }, window.dialogs(), &window);
  Keep(*worldMap_, "WorldMapEditor", OwnedPlace::Middle);
}

void AccessoryWindows::CreateOverview() {
  overview_ = new OverviewWindow(window_.document(), window_.mapPage(), &window_);
  Keep(*overview_, "OverviewWindow", OwnedPlace::Corner);
}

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
  CommandTable& commands = window_.commands();
  const auto whenLoaded = [this](auto toggle) {
    return [this, toggle] {
      if (window_.document().loaded) toggle();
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

void AccessoryWindows::RestoreVisibility() { bookmarks_->setVisible(window_.config().Read(keys::kBookmarkPanel)); }

void AccessoryWindows::StoreVisibility() {
  AppConfig& config = window_.config();
  config.Write(keys::kShowPositionWindow, overview_->isVisible());
  config.Write(keys::kBookmarkPanel, !bookmarks_->isHidden());
}

void AccessoryWindows::DocumentLoaded() {
  toolWindow_->DrawPalette();
  toolWindow_->show();
  if (window_.config().Read(keys::kShowPositionWindow)) overview_->show();
  if (overview_->isVisible()) overview_->DrawOverview();
  if (worldMap_->isVisible()) worldMap_->DrawMap();
  BookmarksChanged();
}

void AccessoryWindows::PatternReloaded() {
  toolWindow_->DrawPalette();
  if (worldMap_->isVisible()) worldMap_->DrawMap();
}

void AccessoryWindows::ViewOptionsChanged() {
  if (!window_.document().loaded || !toolWindow_) return;
  toolWindow_->DrawPalette();
  if (overview_->isVisible()) overview_->MoveViewport();
}

void AccessoryWindows::StageChanged() {
  if (overview_->isVisible()) overview_->DrawOverview();
}

void AccessoryWindows::BookmarksChanged() { bookmarks_->ReloadFromDocument(); }

void AccessoryWindows::ApplyStayOnTop() {
  // The tool window's setting takes effect only while a document is loaded.
  if (window_.document().loaded && toolWindow_)
    toolWindow_->SetStayOnTop(window_.config().Read(keys::kStayTopToolWindow));
}

void AccessoryWindows::StopScript() { console_->StopScript(); }

} // namespace zt
