#pragma once
// The windows around the map: the tile palette, the overview, the coordinate
// dialog, the world-map editor, the bookmarks panel, the CPU usage window and
// the script console.
// Made once with the main window; this class wires them to its commands and
// keeps them in step with the document.

#include "app/dialogs/OwnedWindowPlacement.h"

#include <QObject>

#include <functional>
#include <string>

class QMainWindow;
class QWidget;

namespace zt {

class AppConfig;
class CommandTable;
class CoordinateDialog;
class CpuUsageWindow;
class Dialogs;
class DocumentEditor;
class MapPage;
class PatternImage;
class WorldMapPicture;
class OverviewWindow;
class BookmarkWindow;
class ToolWindow;
class WorldMapEditor;
namespace console {
class ScriptConsole;
}

class AccessoryWindows : public QObject {
  Q_OBJECT
 public:
  // What the windows show and work on.
  struct Parts {
    QMainWindow& window; // their owner, where the bookmarks panel docks
    AppConfig& config;
    Dialogs& dialogs;
    DocumentEditor& editor;
    MapPage& map;
    PatternImage& pattern;
    WorldMapPicture& worldPicture;
    CommandTable& commands;
    std::function<std::string()> worldPicturePath; // the world map's picture file
    std::function<void()> redrawMap;
  };
  // Makes the bookmarks panel, a dock of the main window; the windows come
  // afterwards, one by one, in the order the main window makes its windows.
  explicit AccessoryWindows(Parts parts);
  // The windows go before the main window's pages, which they watch.
  ~AccessoryWindows() override;

  void CreateToolWindow();
  void CreateCoordinateDialog();
  void CreateCpuWindow();
  void CreateConsole();
  void CreateWorldMapEditor();
  void CreateOverview();

  void BindCommands();
  // The bookmarks panel as it was at the last exit.
  void RestoreVisibility();
  void StoreVisibility();

  // A document has been set up: the palette shows, the overview too when
  // the configuration asks, and every open window draws it.
  void DocumentLoaded();
  void PatternReloaded();
  void ViewOptionsChanged();
  // The current stage or many of its cells changed.
  void StageChanged();
  void BookmarksChanged();
  void ApplyStayOnTop();
  void StopScript();

  ToolWindow& toolWindow() { return *toolWindow_; }
  OverviewWindow& overview() { return *overview_; }
  WorldMapEditor& worldMap() { return *worldMap_; }
  BookmarkWindow& bookmarks() { return *bookmarks_; }
  console::ScriptConsole& console() { return *console_; }
  CpuUsageWindow& cpuWindow() { return *cpuWindow_; }

 private:
  // The window opens inside the main window's area, then where it was left.
  void Keep(QWidget& window, const char* key, OwnedPlace place);

  Parts parts_;
  ToolWindow* toolWindow_ = nullptr;
  OverviewWindow* overview_ = nullptr;
  CoordinateDialog* coordinates_ = nullptr;
  CpuUsageWindow* cpuWindow_ = nullptr;
  WorldMapEditor* worldMap_ = nullptr;
  BookmarkWindow* bookmarks_ = nullptr;
  console::ScriptConsole* console_ = nullptr;
};

} // namespace zt
