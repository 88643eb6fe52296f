/*
 * Drives the main window's undo history through its Undo, Redo and ShowHistory actions and its
 * history panel list, checking the document's cells, its modified flag, the action captions and
 * the list rows after each step. The fixture writes the undo mode into the configuration, builds
 * the window and opens a new four-stage document, so each test starts with an empty history. Edits
 * go straight to the map view's editor as named one-cell steps, while settings and text-map edits
 * enter the history only when their page is left. Mode 1 gives the named, listed history; mode 0
 * gives a pen-only undo with the panel hidden.
 */
#include "MainWindowFixture.h"

#include "app/pages/TextMapPage.h"
#include "app/settings/SettingsPage.h"
#include "app/window/CommandTable.h"
#include "app/window/HistoryCommands.h"
#include "app/window/PageControl.h"
#include "editor/core/DocumentEditor.h"
#include "editor/edit/HistoryPanel.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QAction>
#include <QColor>
#include <QListView>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBlock>

namespace zt::test {
namespace {

class HistoryCommandsTest : public MainWindowFixture {
 protected:
  // Order matters: the undo mode must be in the configuration before Window() builds the window,
  // and NewDocument needs that window to exist.
  void Start(int undoMode) {
    config->Write(keys::kUndoMode, undoMode);
    Window();
    NewDocument(StageType::FourStage);
  }
  DocumentEditor& Editor() { return window->mapPage().view().editor(); }
  // Applies one named step that sets a single cell. Stage and x are narrowed to 8 bits, so values
  // above 255 wrap. For example, Edit("x", 1, 2, 6) makes stages[1].at(2, 0) read 6.
  void Edit(const char* name, int stage, int x, TileCode code) {
    Editor().Apply({name, {{static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), 0, 0, code}}, {}, {}});
  }
  std::string Caption(Command c) { return window->commands().action(c)->text().toStdString(); }
  void Trigger(Command c) { window->commands().action(c)->trigger(); }
  StageDocument& Doc() { return window->document(); }
  static std::string Line(QListView& list, int row) {
    return list.model()->index(row, 0).data().toString().toStdString();
  }
  // A line counts as greyed when the model gives it any foreground value. Undone steps get one;
  // the current and earlier steps get none.
  static bool Greyed(QListView& list, int row) {
    return list.model()->index(row, 0).data(Qt::ForegroundRole).isValid();
  }
};

TEST_F(HistoryCommandsTest, EveryEditUndoesAndRedoesByName) {
  Start(1);
  Edit("塗りつぶし", 0, 1, 5);
  Edit("貼り付け", 1, 2, 6);
  Edit("迷路作成", 0, 3, 7);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U) 「迷路作成」");
  EXPECT_FALSE(window->commands().action(Command::Redo)->isEnabled());
  QListView& list = window->historyCommands().panel().list();
  EXPECT_TRUE(window->historyCommands().panel().isVisibleTo(window.get()));
  // Three edits plus the opening line at row 0 make four rows, and the newest step, row 3, is
  // current.
  ASSERT_EQ(list.model()->rowCount(), 4);
  EXPECT_EQ(Line(list, 0), "（開いた時点）");
  EXPECT_EQ(Line(list, 2), "貼り付け");
  EXPECT_EQ(list.currentIndex().row(), 3);

  // Two undos from row 3 leave row 1 current. The fill stays, the paste and the maze are undone,
  // and rows 2 and later show greyed.
  Trigger(Command::Undo);
  Trigger(Command::Undo);
  EXPECT_EQ(Doc().stages[0].at(3, 0), 0);
  EXPECT_EQ(Doc().stages[1].at(2, 0), 0);
  EXPECT_EQ(Doc().stages[0].at(1, 0), 5);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U) 「塗りつぶし」");
  EXPECT_EQ(Caption(Command::Redo), "やり直し(&R) 「貼り付け」");
  EXPECT_EQ(list.currentIndex().row(), 1);
  EXPECT_TRUE(Greyed(list, 2));
  EXPECT_FALSE(Greyed(list, 1));
  Trigger(Command::Redo);
  EXPECT_EQ(Doc().stages[1].at(2, 0), 6);
  EXPECT_FALSE(Greyed(list, 2));

  // Selecting a row moves the history to that step, undoing or redoing as many steps as needed.
  list.setCurrentIndex(list.model()->index(3, 0)); // choosing a line jumps there
  EXPECT_EQ(Doc().stages[0].at(3, 0), 7);
  // Row 0 undoes every step, which matches the new document, so the modified flag clears.
  list.setCurrentIndex(list.model()->index(0, 0));
  EXPECT_EQ(Doc().stages[0].at(1, 0), 0);
  EXPECT_FALSE(Doc().modified()) << "back to the new document";
  EXPECT_EQ(Caption(Command::Redo), "やり直し(&R) 「塗りつぶし」");

  // An edit after undoing replaces the undone steps in the list.
  Edit("削除", 0, 4, 8);
  // From row 0 the new edit drops all three undone steps, so the opening line and the new step
  // leave two rows.
  ASSERT_EQ(list.model()->rowCount(), 2);
  EXPECT_EQ(Line(list, 1), "削除");
  EXPECT_EQ(list.currentIndex().row(), 1);
}

// The history remembers the saved point: undoing back to it clears the modified flag, and the
// title loses its mark.
TEST_F(HistoryCommandsTest, UndoingBackToTheSaveClearsTheMark) {
  Start(1);
  Edit("ペン", 0, 1, 5);
  files.saves.push_back(FileChoice{home.file("game.zpp"), 0});
  Trigger(Command::Save);
  Edit("ペン", 0, 2, 5);
  EXPECT_TRUE(Doc().modified());
  Trigger(Command::Undo);
  EXPECT_FALSE(Doc().modified());
  EXPECT_EQ(window->windowTitle().toStdString(), "Zarno Tool++ - game.zpp");

  // Reading a document starts the history again.
  files.opens.push_back(FileChoice{home.file("game.zpp"), 0});
  // Open reads the file the scripted picker offers, which is the one just saved.
  Trigger(Command::Open);
  EXPECT_FALSE(Editor().history().CanUndo());
  EXPECT_FALSE(Editor().history().CanRedo());
}

// The settings change is a step made after the save, so the first undo stops one step past the
// saved point and the document stays modified.
TEST_F(HistoryCommandsTest, UndoKeepsTheMarkOfSettingsChangedSinceTheSave) {
  Start(1);
  files.saves.push_back(FileChoice{home.file("game.zpp"), 0});
  Trigger(Command::Save);
  window->pages().setCurrentIndex(kSettingsPage);
  window->settingsPage().findChild<QSpinBox*>("SpinEdit1")->setValue(250);
  window->pages().setCurrentIndex(kMapPage);
  Edit("ペン", 0, 2, 5);
  Trigger(Command::Undo);
  EXPECT_TRUE(Doc().modified()) << "the settings differ from the saved file";
  Trigger(Command::Undo);
  EXPECT_FALSE(Doc().modified()) << "back to the saved settings";
}

// What the settings page took is one step: undoing it restores the values,
// the page shows them, and the map its background again.
TEST_F(HistoryCommandsTest, TheSettingsTakenFromThePageAreOneStep) {
  Start(1);
  // The pixel at (5, 5) of the back buffer samples the map background before any settings change.
  const int red = QColor(window->mapPage().view().backBuffer().pixel(5, 5)).red();
  window->pages().setCurrentIndex(kSettingsPage);
  auto* timeLimit = window->settingsPage().findChild<QSpinBox*>("SpinEdit1");
  ASSERT_NE(timeLimit, nullptr);
  timeLimit->setValue(250);
  window->settingsPage().findChild<QSpinBox*>("SpinEdit2")->setValue(200); // backcolor_red
  // Leaving the settings page takes both spin box values as a single step.
  window->pages().setCurrentIndex(kMapPage);
  ASSERT_EQ(Doc().Int(ParamId::time_max), 250);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U) 「設定」");

  Trigger(Command::Undo);
  EXPECT_EQ(Doc().Int(ParamId::time_max), 0);
  EXPECT_EQ(QColor(window->mapPage().view().backBuffer().pixel(5, 5)).red(), red);
  window->pages().setCurrentIndex(kSettingsPage);
  EXPECT_EQ(timeLimit->value(), 0);
  window->pages().setCurrentIndex(kMapPage);
  // Visiting and leaving the settings page after the undo must not record the shown values as a
  // new step.
  EXPECT_FALSE(Editor().history().CanUndo()) << "leaving the page unchanged adds no step";

  Trigger(Command::Redo);
  EXPECT_EQ(Doc().Int(ParamId::time_max), 250);
  EXPECT_EQ(QColor(window->mapPage().view().backBuffer().pixel(5, 5)).red(), 200);
}

TEST_F(HistoryCommandsTest, TheTextMapIsOneStepAndShowsUndoneEdits) {
  Start(1);
  QPlainTextEdit& text = window->textMapPage().editor();
  const auto firstCell = [&] { return text.document()->firstBlock().text().left(1).toStdString(); };
  window->pages().setCurrentIndex(kTextMapPage);
  QTextCursor cursor(text.document()->firstBlock());
  // Replacing the first character of the first line with B turns cell (0, 0) of stage 0 into 2
  // once the page is left.
  cursor.deleteChar();
  cursor.insertText("B");
  window->pages().setCurrentIndex(kMapPage);
  ASSERT_EQ(Editor().history().steps().size(), 1u);
  EXPECT_EQ(Editor().history().steps()[0].name, "テキストマップ");
  EXPECT_EQ(Doc().stages[0].at(0, 0), 2);

  // An undo while the page shows appears in it, and leaving the page does
  // not write the old text back.
  window->pages().setCurrentIndex(kTextMapPage);
  Trigger(Command::Undo);
  EXPECT_EQ(firstCell(), ".");
  window->pages().setCurrentIndex(kMapPage);
  EXPECT_EQ(Doc().stages[0].at(0, 0), 0);
  EXPECT_FALSE(Doc().modified());

  // Text typed into the page stays; it is taken when the page is left.
  window->pages().setCurrentIndex(kTextMapPage);
  cursor = QTextCursor(text.document()->firstBlock());
  cursor.deleteChar();
  cursor.insertText("A");
  // The redo does not overwrite text typed into the page. The typed A is taken on leaving, which
  // makes the cell 1.
  Trigger(Command::Redo);
  EXPECT_EQ(firstCell(), "A");
  window->pages().setCurrentIndex(kMapPage);
  EXPECT_EQ(Doc().stages[0].at(0, 0), 1);
}

TEST_F(HistoryCommandsTest, AClosedHistoryComesBackFromTheViewMenu) {
  Start(1);
  HistoryPanel& panel = window->historyCommands().panel();
  panel.close();
  EXPECT_FALSE(panel.isVisibleTo(window.get()));
  Trigger(Command::ShowHistory);
  EXPECT_TRUE(panel.isVisibleTo(window.get()));
}

// Mode 0: only the pen change at (4, 0) is undone and the named fill stays. Captions carry no step
// name, and redo leaves the pen cell at 0.
TEST_F(HistoryCommandsTest, TheFirstChoiceUndoesPenCellsOnly) {
  Start(0);
  EXPECT_EQ(window->commands().action(Command::Undo)->toolTip().toStdString(), "元に戻す(不完全)");
  EXPECT_EQ(window->commands().action(Command::Undo)->statusTip().toStdString(), "元に戻す　この機能は不完全です。");
  Edit("塗りつぶし", 0, 1, 5);
  window->mapPage().view().PenSetCell(9, 4, 0);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U)");
  EXPECT_FALSE(window->historyCommands().panel().isVisibleTo(window.get()));
  EXPECT_FALSE(window->commands().action(Command::ShowHistory)->isEnabled());
  Trigger(Command::Undo);
  Trigger(Command::Undo);
  EXPECT_EQ(Doc().stages[0].at(4, 0), 0);
  EXPECT_EQ(Doc().stages[0].at(1, 0), 5) << "the fill is not a pen edit";
  Trigger(Command::Redo);
  EXPECT_EQ(Doc().stages[0].at(4, 0), 0);
}

} // namespace
} // namespace zt::test
