/*
 * Drives undo and redo in two modes read from the configuration at each use: with the undo-mode
 * value kEveryEdit both go through the editor's history; otherwise undo goes to the pen undo of
 * the map edit commands and redo does nothing. Bind must run first, since it creates the history
 * panel that ModeChanged, ShowState and panel() dereference, and hooks the editor's history
 * changes to ShowState. ShowState rewrites the captions and tips for the mode, then has the window
 * refresh the command states.
 */
#include "app/window/HistoryCommands.h"

#include "app/config/AppConfig.h"
#include "app/window/CommandEnabling.h"
#include "app/window/CommandIcons.h"
#include "app/window/CommandTable.h"
#include "editor/core/DocumentEditor.h"
#include "editor/edit/HistoryPanel.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QAction>
#include <QMainWindow>

namespace zt {
namespace {

constexpr int kEveryEdit = 1;

// Appends the step's name in 「」 when there is one: "元に戻す(&U)" with a step named "塗り" gives
// "元に戻す(&U) 「塗り」"; a null step leaves the text unchanged.
QString Caption(const char* command, const DocumentEdit* step) {
  QString caption = QString::fromUtf8(command);
  if (step) caption += QString::fromUtf8(" 「") + QString::fromStdString(step->name) + QString::fromUtf8("」");
  return caption;
}

} // namespace

HistoryCommands::HistoryCommands(QMainWindow& window, CommandTable& commands, const AppConfig& config,
                                 DocumentEditor& editor, MapEditCommands& penUndo,
                                 std::function<void()> refreshCommands)
    : QObject(&window), window_(window), commands_(commands), config_(config), editor_(editor), penUndo_(penUndo),
      refreshCommands_(std::move(refreshCommands)) {}

bool HistoryCommands::everyEdit() const { return config_.Read(keys::kUndoMode) == kEveryEdit; }

void HistoryCommands::Bind() {
  CommandTable& c = commands_;
  c.Bind(Command::Undo, [this] { Undo(); });
  c.Bind(Command::Redo, [this] { Redo(); });
  // Brings the history back after the user closed it.
  c.Bind(Command::ShowHistory, [this] {
    panel_->show();
    panel_->raise();
  });
  c.action(Command::Redo)->setIcon(RedoIcon());
  // The table's hint and status text describe the four pen cells.
  penHint_ = c.action(Command::Undo)->toolTip();
  penStatus_ = c.action(Command::Undo)->statusTip();
  panel_ = new HistoryPanel(editor_, &window_);
  window_.addDockWidget(Qt::RightDockWidgetArea, panel_);
  // ShowState skips a hidden panel, so the panel is refreshed here when it shows again.
  connect(panel_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) panel_->Refresh();
  });
  // Every pen cell and every cell taken back is part of a step: the
  // history's changes are the only ones that change what undo can do.
  editor_.onHistoryChanged = [this] { ShowState(); };
  ModeChanged();
}

void HistoryCommands::Undo() {
  // The mode is read on every call, so a changed option takes effect without rebinding.
  if (everyEdit()) editor_.Undo();
  else penUndo_.Undo();
}

void HistoryCommands::Redo() {
  if (everyEdit()) editor_.Redo();
}

void HistoryCommands::Describe(CommandState& state) const {
  const bool every = everyEdit();
  state.everyEditMode = every;
  // Redo is never possible in pen mode, whatever the editor's history holds.
  state.canUndo = every ? editor_.history().CanUndo() : penUndo_.canUndo();
  state.canRedo = every && editor_.history().CanRedo();
}

void HistoryCommands::ModeChanged() {
  panel_->setVisible(everyEdit());
  ShowState();
}

void HistoryCommands::ShowState() {
  CommandTable& c = commands_;
  QAction& undo = *c.action(Command::Undo);
  QAction& redo = *c.action(Command::Redo);
  if (everyEdit()) {
    const EditHistory& history = editor_.history();
    undo.setText(Caption("元に戻す(&U)", history.NextUndo()));
    redo.setText(Caption("やり直し(&R)", history.NextRedo()));
    undo.setToolTip(QString::fromUtf8("元に戻す"));
    undo.setStatusTip(QString::fromUtf8("直前の操作を元に戻します。"));
  } else {
    undo.setToolTip(penHint_);
    undo.setStatusTip(penStatus_);
    undo.setText(QString::fromUtf8("元に戻す(&U)"));
    redo.setText(QString::fromUtf8("やり直し(&R)"));
  }
  refreshCommands_();
  if (!panel_->isHidden()) panel_->Refresh();
}

} // namespace zt
