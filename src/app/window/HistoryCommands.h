#pragma once
// "元に戻す" and "やり直し" and the history panel. With the option "元に戻す"
// at its first choice, undo takes back the last four pen cells and there is
// nothing to redo; with "すべての操作" both go through the edit history and
// the captions name the step.

#include <QObject>
#include <QString>

#include <functional>

class QMainWindow;

namespace zt {

class AppConfig;
class CommandTable;
struct CommandState;
class DocumentEditor;
class HistoryPanel;
class MapEditCommands;

class HistoryCommands : public QObject {
  Q_OBJECT

 public:
  // The history panel docks in `window`; `refreshCommands` is told when
  // what undo and redo can do changed.
  HistoryCommands(QMainWindow& window, CommandTable& commands, const AppConfig& config, DocumentEditor& editor,
                  MapEditCommands& penUndo, std::function<void()> refreshCommands);

  // Binds the two commands and docks the history panel.
  void Bind();
  void Undo();
  void Redo();
  // The mode chosen and what undo and redo can do now in it.
  void Describe(CommandState& state) const;
  // The option may have changed: captions, states and the panel follow.
  void ModeChanged();
  HistoryPanel& panel() { return *panel_; }

 private:
  bool everyEdit() const;
  void ShowState();

  QMainWindow& window_;
  CommandTable& commands_;
  const AppConfig& config_;
  DocumentEditor& editor_;
  MapEditCommands& penUndo_; // the four pen cells of the first undo mode
  std::function<void()> refreshCommands_;
  HistoryPanel* panel_ = nullptr;
  QString penHint_, penStatus_;
};

} // namespace zt
