#pragma once
// The built-in player in the editor: "プレイ(&P)" plays the current stage
// in a window of its own, from its start or from the cell of the map menu's
// "ここからプレイ(&L)", with nothing saved or written; "ステージのチェック(&K)"
// runs the stage checker beside the editor, with its progress and a cancel
// button in the status bar. The last play's path, a clearable stage's
// route and an impossible stage's reachable region show over the map while
// "プレイの軌跡(&J)" is on.

#include "play/view/PlayWindow.h"
#include "play/view/StageCheckRunner.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/window/WindowCalls.h"

#include <functional>
#include <optional>

class QMainWindow;
class QProgressBar;
class QToolButton;

namespace zt {

class CommandTable;
class Dialogs;
class DocumentEditor;
class FilePicker;
class MapEditCommands;
class MapView;
class PatternImage;
struct CellPos;

class PlayCommands : public QObject {
  Q_OBJECT

 public:
  struct Services {
    DocumentEditor& editor; // the document, and its edits, which make a running check stale
    MapView& view;          // where the paths show
    const PatternImage& pattern;
    Dialogs& dialogs;
    FilePicker& files;
    WindowCalls calls;
  };
  // The play window is owned by `window`; the check's progress shows in its
  // status bar.
  PlayCommands(QMainWindow& window, Services services);

  // Binds the commands and the map menu's play from a cell.
  void Bind(CommandTable& commands, MapEditCommands& mapMenu);

  // Plays the current stage, from `from` instead of its start when given.
  void Play(std::optional<play::Cell> from);
  void CheckStage();

  play::PlayWindow* playWindow() const { return playWindow_; }
  play::StageCheckRunner& checker() { return checker_; }

 private:
  play::PageValues PageOfDocument();
  void PlayEnded();
  void CheckEnded();
  void ShowProgress(qint64 elapsed, qint64 budget);

  QMainWindow& window_;
  Services services_;
  QPointer<play::PlayWindow> playWindow_;
  int playStage_ = 0; // 0..3, the stage of the window and of the check
  int checkStage_ = 0;
  play::StageCheckRunner checker_;
  QProgressBar* progress_ = nullptr;
  QToolButton* cancel_ = nullptr;
};

} // namespace zt
