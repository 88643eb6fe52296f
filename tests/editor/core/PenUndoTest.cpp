// The four-cell pen undo read from the edit history: which pen cells can
// still be taken back, newest first, whatever else the history holds.

#include "editor/core/PenUndo.h"

#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/core/FloodFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt {
namespace {

class PenUndoTest : public ::testing::Test {
 protected:
  // One stroke of the pen over the cells of the current stage.
  void Stroke(std::vector<std::pair<int, int>> cells, TileCode code = 5) {
    const DocumentEditor::Step step(editor);
    for (const auto& [x, y] : cells) editor.ApplyCell(kPenStepName, doc.currentStage, x, y, code);
  }
  // What the pen undo takes back, newest first, as "stage:x,y<-before".
  std::vector<std::string> Cells() const {
    std::vector<std::string> out;
    for (const CellChange& c : PenUndoCells(editor.history()))
      out.push_back(std::to_string(c.stage) + ":" + std::to_string(c.x) + "," + std::to_string(c.y) + "<-" +
                    std::to_string(c.before));
    return out;
  }
  void TakeBackNewest() {
    const CellChange c = PenUndoCells(editor.history()).front();
    editor.ApplyCell(kPenUndoStepName, c.stage, c.x, c.y, c.before);
  }

  StageDocument doc;
  DocumentEditor editor{doc};
};

TEST_F(PenUndoTest, KeepsTheLastFourPenCellsNewestFirstAcrossStrokesAndStages) {
  EXPECT_TRUE(Cells().empty());
  doc.stages[0].at(1, 0) = 7;
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  doc.currentStage = 2;
  Stroke({{3, 3}, {4, 3}});
  EXPECT_EQ(Cells(), (std::vector<std::string>{"2:4,3<-0", "2:3,3<-0", "0:2,0<-0", "0:1,0<-7"}))
      << "the oldest of five is dropped";
}

TEST_F(PenUndoTest, CellsTakenBackLeaveAndTheDroppedOnesDoNotComeBack) {
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  for (const char* expected : {"0:4,0<-0", "0:3,0<-0", "0:2,0<-0", "0:1,0<-0"}) {
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(Cells().front(), expected);
    TakeBackNewest();
  }
  EXPECT_TRUE(Cells().empty()) << "the first cell was beyond the four";
  EXPECT_EQ(doc.stages[0].at(0, 0), 5);
  EXPECT_EQ(doc.stages[0].at(1, 0), 0);
}

TEST_F(PenUndoTest, OtherEditsAndUndoneStepsDoNotCount) {
  Stroke({{5, 5}});
  editor.Record("塗りつぶし", [](StageDocument& d) { FloodFill(d, {10, 10}, 9, std::nullopt); });
  EXPECT_EQ(Cells(), (std::vector<std::string>{"0:5,5<-0"})) << "a fill is no pen cell";
  Stroke({{6, 6}});
  editor.Undo(); // the every-edit undo takes the stroke back: nothing to take back twice
  EXPECT_EQ(Cells(), (std::vector<std::string>{"0:5,5<-0"}));
  editor.Reset(); // a new or read document
  EXPECT_TRUE(Cells().empty());
}

} // namespace
} // namespace zt
