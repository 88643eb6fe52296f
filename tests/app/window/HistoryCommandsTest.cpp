#include "MainWindowFixture.h"

#include "app/window/CommandTable.h"
#include "app/window/HistoryCommands.h"
#include "editor/core/DocumentEditor.h"
#include "editor/edit/HistoryPanel.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QAction>
#include <QListWidget>

namespace zt::test {
namespace {

class HistoryCommandsTest : public MainWindowFixture {
 protected:
  void Start(int undoMode) {
    config->Write(keys::kUndoMode, undoMode);
    Window();
    NewDocument(StageType::FourStage);
  }
  DocumentEditor& Editor() { return window->mapPage().view().editor(); }
  void Edit(const char* name, int stage, int x, TileCode code) {
    Editor().Apply({name, {{static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), 0, 0, code}}, {}});
  }
  std::string Caption(Command c) { return window->commands().action(c)->text().toStdString(); }
  void Trigger(Command c) { window->commands().action(c)->trigger(); }
  StageDocument& Doc() { return window->document(); }
};

TEST_F(HistoryCommandsTest, EveryEditUndoesAndRedoesByName) {
  Start(1);
  Edit("塗りつぶし", 0, 1, 5);
  Edit("貼り付け", 1, 2, 6);
  Edit("迷路作成", 0, 3, 7);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U) 「迷路作成」");
  EXPECT_FALSE(window->commands().action(Command::Redo)->isEnabled());
  QListWidget& list = window->historyCommands().panel().list();
  EXPECT_TRUE(window->historyCommands().panel().isVisibleTo(window.get()));
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.item(2)->text().toStdString(), "貼り付け");
  EXPECT_EQ(list.currentRow(), 3);

  Trigger(Command::Undo);
  Trigger(Command::Undo);
  EXPECT_EQ(Doc().stages[0].at(3, 0), 0);
  EXPECT_EQ(Doc().stages[1].at(2, 0), 0);
  EXPECT_EQ(Doc().stages[0].at(1, 0), 5);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U) 「塗りつぶし」");
  EXPECT_EQ(Caption(Command::Redo), "やり直し(&R) 「貼り付け」");
  EXPECT_EQ(list.currentRow(), 1);
  Trigger(Command::Redo);
  EXPECT_EQ(Doc().stages[1].at(2, 0), 6);

  list.setCurrentRow(3); // choosing a line jumps there
  EXPECT_EQ(Doc().stages[0].at(3, 0), 7);
  list.setCurrentRow(0);
  EXPECT_EQ(Doc().stages[0].at(1, 0), 0);
  EXPECT_FALSE(Doc().modified()) << "back to the new document";
}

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
  Trigger(Command::Open);
  EXPECT_FALSE(Editor().history().CanUndo());
  EXPECT_FALSE(Editor().history().CanRedo());
}

TEST_F(HistoryCommandsTest, TheFirstChoiceUndoesPenCellsOnly) {
  Start(0);
  Edit("塗りつぶし", 0, 1, 5);
  window->mapPage().view().PenSetCell(9, 4, 0, true);
  EXPECT_EQ(Caption(Command::Undo), "元に戻す(&U)");
  EXPECT_FALSE(window->historyCommands().panel().isVisibleTo(window.get()));
  Trigger(Command::Undo);
  Trigger(Command::Undo);
  EXPECT_EQ(Doc().stages[0].at(4, 0), 0);
  EXPECT_EQ(Doc().stages[0].at(1, 0), 5) << "the fill is not a pen edit";
  Trigger(Command::Redo);
  EXPECT_EQ(Doc().stages[0].at(4, 0), 0);
}

} // namespace
} // namespace zt::test
