#pragma once
// The command groups of the main window, made once its widgets and windows
// exist: the map's edit commands (with the clipboard view), the tile tools
// and the zoom, undo and the history panel, quick save, test play, the
// built-in player, the web commands and the FTP commands, each bound to the
// command table and given only the parts it works on.

#include "app/window/WindowCalls.h"

#include <functional>
#include <memory>

class QMainWindow;
class QPlainTextEdit;

namespace zt {

class AppConfig;
class CommandTable;
class DesktopServices;
class Dialogs;
class DocumentEditor;
class FileCommands;
class FilePicker;
class HistoryCommands;
class MapEditCommands;
class MapPage;
class NetCommands;
class PatternImage;
class QuickSaveCommands;
class TestPlayCommands;
class TextInputDialog;
namespace console {
class ScriptConsole;
}

class CommandGroups {
 public:
  struct Parts {
    QMainWindow& window; // owns the groups' windows
    AppConfig& config;
    Dialogs& dialogs;
    FilePicker& files;
    DesktopServices& desktop;
    DocumentEditor& editor;
    PatternImage& pattern;
    CommandTable& commands;
    MapPage& map;
    QPlainTextEdit& source; // the HTML source page, where cut, copy and paste act on text
    TextInputDialog& textInput;
    FileCommands& fileCommands;
    console::ScriptConsole& console;
    WindowCalls calls;
    std::function<int()> currentPage;
    std::function<void()> refreshCommands; // what undo and redo can do changed
  };
  explicit CommandGroups(Parts parts);
  ~CommandGroups();
  CommandGroups(const CommandGroups&) = delete;
  CommandGroups& operator=(const CommandGroups&) = delete;

  MapEditCommands& mapEdit() { return *mapEdit_; }
  HistoryCommands& history() { return *history_; }
  QuickSaveCommands& quickSave() { return *quickSave_; }
  NetCommands& net() { return *net_; }
  // Closing the window shuts its browser down.
  TestPlayCommands& testPlay() { return *testPlay_; }

 private:
  void BindEditCommands(Parts& parts);

  MapEditCommands* mapEdit_; // children of the window
  HistoryCommands* history_ = nullptr;
  NetCommands* net_ = nullptr;
  TestPlayCommands* testPlay_ = nullptr;
  std::unique_ptr<QuickSaveCommands> quickSave_;
};

} // namespace zt
