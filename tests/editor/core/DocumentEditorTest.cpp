// The edit layer and its undo/redo history, checked against the grid.

#include "editor/core/DocumentEditor.h"

#include "document/StageDocument.h"
#include "editor/core/FloodFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace zt {
namespace {

struct Cell {
  int stage, x, y;
};
// The cells the history table watches: two of stage 1, one of stage 2.
constexpr Cell kA{0, 1, 1}, kB{0, 2, 2}, kC{1, 1, 1};

CellChange Change(Cell c, TileCode after) {
  return {static_cast<std::uint8_t>(c.stage), static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y), 0, after};
}

DocumentEdit Edit(std::string name, std::vector<CellChange> cells) {
  return {std::move(name), std::move(cells), {}, {}};
}

class DocumentEditorTest : public ::testing::Test {
 protected:
  DocumentEditorTest() {
    editor.AddListener([this](const DocumentEdit& edit) { heard.push_back(edit); });
  }
  TileCode At(Cell c) const { return doc.stages[static_cast<std::size_t>(c.stage)].at(c.x, c.y); }

  StageDocument doc;
  DocumentEditor editor{doc};
  std::vector<DocumentEdit> heard;
};

TEST_F(DocumentEditorTest, UndoAndRedoFollowTheEditsStepByStep) {
  enum Op { Apply, Undo, Redo };
  struct Step {
    Op op;
    DocumentEdit edit;
    TileCode a, b, c; // the watched cells afterwards
    bool modified, canUndo, canRedo;
  } steps[] = {
      {Apply, Edit("ペン", {Change(kA, 5)}), 5, 0, 0, true, true, false},
      {Apply, Edit("塗りつぶし", {Change(kA, 6), Change(kB, 6)}), 6, 6, 0, true, true, false},
      {Apply, Edit("貼り付け", {Change(kC, 7)}), 6, 6, 7, true, true, false}, // another stage than the current one
      {Undo, {}, 6, 6, 0, true, true, true},
      {Undo, {}, 5, 0, 0, true, true, true},
      {Redo, {}, 6, 6, 0, true, true, true},
      {Apply, Edit("迷路作成", {Change(kB, 9)}), 6, 9, 0, true, true, false}, // the undone paste is dropped
      {Redo, {}, 6, 9, 0, true, true, false},
      {Undo, {}, 6, 6, 0, true, true, true},
      {Undo, {}, 5, 0, 0, true, true, true},
      {Undo, {}, 0, 0, 0, false, false, true}, // back where the document was read
      {Undo, {}, 0, 0, 0, false, false, true},
      {Redo, {}, 5, 0, 0, true, true, true},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    switch (s.op) {
      case Apply: editor.Apply(s.edit); break;
      case Undo: editor.Undo(); break;
      case Redo: editor.Redo(); break;
    }
    EXPECT_EQ(At(kA), s.a);
    EXPECT_EQ(At(kB), s.b);
    EXPECT_EQ(At(kC), s.c);
    EXPECT_EQ(doc.modified(), s.modified);
    EXPECT_EQ(editor.history().CanUndo(), s.canUndo);
    EXPECT_EQ(editor.history().CanRedo(), s.canRedo);
    EXPECT_EQ(doc.currentStage, 0);
  }
  ASSERT_EQ(editor.history().steps().size(), 3u);
  EXPECT_EQ(editor.history().steps()[2].name, "迷路作成");
}

TEST_F(DocumentEditorTest, ListenersHearEachEditOnceWithItsCells) {
  editor.Apply(Edit("ペン", {Change(kA, 5), Change(kC, 3)}));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].cells, (std::vector<CellChange>{{0, 1, 1, 0, 5}, {1, 1, 1, 0, 3}}));

  // Cells that already hold the code are no change; an edit of only those
  // is no edit at all.
  editor.Apply(Edit("ペン", {Change(kA, 5)}));
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(editor.history().steps().size(), 1u);

  editor.Undo();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].cells, (std::vector<CellChange>{{1, 1, 1, 3, 0}, {0, 1, 1, 5, 0}}));

  doc.world.at(3, 4) = 2;
  editor.Apply({"ワールドマップ", {}, {{3, 4, 0, 7}}, {}});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].world, (std::vector<WorldCellChange>{{3, 4, 2, 7}}));
  editor.Undo();
  EXPECT_EQ(doc.world.at(3, 4), 2);
}

TEST_F(DocumentEditorTest, AnAlgorithmsWritesBecomeOneStep) {
  doc.currentStage = 2;
  for (int x = 0; x < 10; ++x) doc.stages[2].at(x, 5) = 1; // a wall across the fill
  const StageGrid before = doc.stages[2];
  const std::size_t changed = editor.Record("塗りつぶし", [](StageDocument& d) {
    zt::FloodFill(d, {0, 0}, 4, std::nullopt);
  });
  EXPECT_GT(changed, 0u);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].cells.size(), changed);
  EXPECT_EQ(heard[0].cells[0].stage, 2);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(editor.history().steps().size(), 1u);
  doc.currentStage = 0; // undo restores the stage it was recorded in
  editor.Undo();
  EXPECT_EQ(doc.stages[2], before);
  EXPECT_EQ(doc.currentStage, 0);

  EXPECT_EQ(editor.Record("迷路作成", [](StageDocument&) {}), 0u);
  EXPECT_FALSE(editor.history().CanUndo());
}

TEST_F(DocumentEditorTest, AStrokeIsOneStepAndUndoesToItsFirstValues) {
  doc.stages[0].at(1, 1) = 8;
  editor.BeginStep();
  editor.Apply(Edit("ペン", {Change(kA, 5)}));
  editor.Apply(Edit("ペン", {Change(kB, 5)}));
  editor.Apply(Edit("ペン", {Change(kA, 6)})); // the same cell again
  editor.EndStep();
  editor.Apply(Edit("ペン", {Change(kC, 5)}));
  ASSERT_EQ(editor.history().steps().size(), 2u);
  // A cell drawn over again within the stroke is held once.
  EXPECT_EQ(editor.history().steps()[0].cells, (std::vector<CellChange>{{0, 1, 1, 8, 6}, {0, 2, 2, 0, 5}}));
  editor.Undo();
  editor.Undo();
  EXPECT_EQ(At(kA), 8);
  EXPECT_EQ(At(kB), 0);
  EXPECT_EQ(At(kC), 0);
}

TEST_F(DocumentEditorTest, AStepOverlappingAnUndoOrASaveStartsAnother) {
  // A script run goes on while the user undoes or saves: the changes after
  // that are a step of their own, so the saved state and the undone step
  // stay where they were.
  struct {
    const char* name;
    std::function<void(DocumentEditor&)> between;
    std::size_t steps;
    TileCode a; // kA after undoing the newest step
  } cases[] = {
      {"nothing", [](DocumentEditor&) {}, 1, 0},
      {"a save", [](DocumentEditor& e) { e.MarkSaved(); }, 2, 5},
      {"an undo", [](DocumentEditor& e) { e.Undo(); }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    editor.Reset();
    doc.stages[0] = {};
    editor.BeginStep();
    editor.Apply(Edit("スクリプト実行", {Change(kA, 5)}));
    c.between(editor);
    editor.Apply(Edit("スクリプト実行", {Change(kB, 6)}));
    editor.EndStep();
    EXPECT_EQ(editor.history().steps().size(), c.steps);
    editor.Undo();
    EXPECT_EQ(At(kA), c.a);
    EXPECT_EQ(At(kB), 0);
  }
}

TEST_F(DocumentEditorTest, StrokesStayApartAfterTheirNumbersWrapAround) {
  // Each stroke is numbered to find its cells again; after 65,536 strokes
  // the numbers repeat, and a cell of a stroke long gone must not be taken
  // for one of the new stroke.
  const auto stroke = [this](std::initializer_list<Cell> cells, TileCode code) {
    editor.BeginStep();
    for (const Cell c : cells) editor.ApplyCell("ペン", c.stage, c.x, c.y, code);
    editor.EndStep();
  };
  stroke({kB}, 1);
  for (int i = 1; i < 65536; ++i) {
    stroke({kA}, static_cast<TileCode>(1 + i % 2));
    if (i % 1000 == 0) editor.Reset(); // the history itself need not grow for this
  }
  doc.stages[0].at(kB.x, kB.y) = 0;
  stroke({kA, kB}, 9);
  ASSERT_EQ(editor.history().steps().back().cells.size(), 2u);
  editor.Undo();
  EXPECT_EQ(At(kB), 0);
}

TEST_F(DocumentEditorTest, CellsOutsideTheGridsAreLeftOut) {
  editor.Apply({"ペン",
                {{4, 1, 1, 0, 5}, {0, 180, 1, 0, 5}, {0, 1, 30, 0, 5}, Change(kA, 5)},
                {{15, 0, 0, 3}, {0, 9, 0, 3}},
                {}});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].cells, (std::vector<CellChange>{{0, 1, 1, 0, 5}}));
  EXPECT_TRUE(heard[0].world.empty());
}

TEST_F(DocumentEditorTest, AnEditThatChangesNothingMarksOnlyWhenItsRuleSays) {
  // Recorded by an algorithm that wrote nothing, or applied with every cell
  // already holding its code.
  const std::pair<const char*, std::function<void(DocumentEditor&, MarkRule)>> ways[] = {
      {"recorded",
       [](DocumentEditor& e, MarkRule rule) {
         EXPECT_EQ(e.Record(
                       "貼り付け", [](StageDocument&) {}, rule),
                   0u);
       }},
      {"applied", [](DocumentEditor& e, MarkRule rule) { e.Apply(Edit("削除", {Change(kA, 0)}), rule); }},
  };
  for (const auto& [way, edit] : ways) {
    for (const MarkRule rule : {MarkRule::WhenChanged, MarkRule::Always}) {
      SCOPED_TRACE(way);
      doc.SetModified(false);
      edit(editor, rule);
      EXPECT_EQ(doc.modified(), rule == MarkRule::Always);
      EXPECT_TRUE(heard.empty());
      EXPECT_FALSE(editor.history().CanUndo());
    }
  }
}

TEST_F(DocumentEditorTest, TheStageShownMovesOnlyToAStageTheDocumentHas) {
  std::vector<int> shown;
  editor.onStageShown = [&] { shown.push_back(doc.currentStage); };
  for (const int stage : {3, -1, kStageCount, 3, 1}) editor.SetCurrentStage(stage);
  EXPECT_EQ(doc.currentStage, 1);
  EXPECT_EQ(shown, (std::vector<int>{3, 1})) << "told once for each other stage shown";
  EXPECT_TRUE(heard.empty()) << "the stage shown is no edit";
  EXPECT_FALSE(doc.modified());
}

TEST_F(DocumentEditorTest, TheModifiedMarkFollowsTheLastSave) {
  editor.Apply(Edit("ペン", {Change(kA, 5)}));
  editor.MarkSaved();
  EXPECT_FALSE(doc.modified());
  editor.Apply(Edit("ペン", {Change(kA, 6)}));
  EXPECT_TRUE(doc.modified());
  editor.Undo();
  EXPECT_FALSE(doc.modified());
  editor.Undo();
  EXPECT_TRUE(doc.modified());
  editor.JumpTo(2);
  EXPECT_EQ(At(kA), 6);
  editor.JumpTo(1);
  EXPECT_FALSE(doc.modified());

  // Editing after undoing past the save drops the saved state for good.
  editor.Undo();
  editor.Apply(Edit("ペン", {Change(kB, 5)}));
  editor.Undo();
  EXPECT_TRUE(doc.modified());

  editor.Reset();
  EXPECT_FALSE(editor.history().CanUndo());
  EXPECT_FALSE(editor.history().CanRedo());
}

TEST_F(DocumentEditorTest, UndoNeverClearsTheMarkOfChangesTheStepsDoNotHold) {
  struct Case {
    const char* name;
    std::function<void(StageDocument&, DocumentEditor&)> before; // after a save or a read
    bool modifiedAfterUndo;
  };
  const Case cases[] = {
      {"a read document", [](StageDocument&, DocumentEditor& e) { e.Reset(); }, false},
      {"a setting changed", [](StageDocument&, DocumentEditor& e) { e.MarkModifiedOutsideHistory(); }, true},
      {"unsaved work restored",
       [](StageDocument& d, DocumentEditor& e) {
         d.SetModified(true);
         e.Reset();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.Reset();
    doc.SetModified(false);
    editor.MarkSaved();
    c.before(doc, editor);
    editor.Apply(Edit("ペン", {Change(kA, 7)}));
    editor.Undo();
    EXPECT_EQ(doc.modified(), c.modifiedAfterUndo);
    editor.Redo();
    editor.MarkSaved(); // a save makes the state it saved the one to return to
    editor.Apply(Edit("ペン", {Change(kA, 8)}));
    editor.Undo();
    EXPECT_FALSE(doc.modified());
  }
}

TEST_F(DocumentEditorTest, AStepStoresOnlyItsChangedCells) {
  // 10,000 pen steps of one cell each: far below a copy of the stage per step.
  for (int i = 0; i < 10000; ++i)
    editor.Apply(Edit("ペン", {Change({0, i % kStageWidth, (i / kStageWidth) % kStageHeight},
                                      static_cast<TileCode>(1 + i / kStageCells))}));
  EXPECT_EQ(editor.history().steps().size(), 10000u);
  EXPECT_LT(editor.history().MemoryUse(), 10000u * 200u);
}

// Each kind of value change: applied, heard, undone and redone, and dropped
// when it would leave the value as it is.
TEST_F(DocumentEditorTest, ValueChangesApplyUndoAndRedoLikeCells) {
  using Lines = std::vector<std::string>;
  doc.bookmarks = {"a,1,2,0"};
  struct Case {
    const char* what;
    ValueChange change;
    std::function<bool(const StageDocument&)> applied; // true once the change is in the document
  } cases[] = {
      {"number parameter", ParameterChange{ParamId::dokan_mode, {}, {{}, 2}},
       [](const StageDocument& d) { return d.Int(ParamId::dokan_mode) == 2; }},
      {"text parameter", ParameterChange{ParamId::moji_score, {}, {"PUNKTE", 0}},
       [](const StageDocument& d) { return d.Text(ParamId::moji_score) == "PUNKTE"; }},
      {"header lines", LinesChange{DocumentLines::Header, {}, Lines{"<html>", "<body>"}},
       [](const StageDocument& d) {
         return d.headerLines == Lines{"<html>", "<body>"};
       }},
      {"footer lines", LinesChange{DocumentLines::Footer, {}, Lines{"</body>"}},
       [](const StageDocument& d) { return d.footerLines == Lines{"</body>"}; }},
      {"bookmarks", LinesChange{DocumentLines::Bookmarks, {}, Lines{"a,1,2,0", "b,3,4,1"}},
       [](const StageDocument& d) { return d.bookmarks.size() == 2; }},
      {"stage type", StageTypeChange{{}, StageType::MapStage},
       [](const StageDocument& d) { return d.stageType == StageType::MapStage; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageDocument fresh;
    fresh.bookmarks = doc.bookmarks;
    DocumentEditor own(fresh);
    std::vector<DocumentEdit> told;
    own.AddListener([&](const DocumentEdit& e) { told.push_back(e); });

    own.Apply({"設定", {}, {}, {c.change}});
    EXPECT_TRUE(c.applied(fresh));
    EXPECT_TRUE(fresh.modified());
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(told[0].values.size(), 1u);
    EXPECT_TRUE(Changes(told[0].values[0])) << "the listener hears the value before and after";

    // The same value again changes nothing and is no step.
    own.Apply({"設定", {}, {}, {c.change}});
    EXPECT_EQ(own.history().steps().size(), 1u);
    EXPECT_EQ(told.size(), 1u);

    ASSERT_TRUE(own.Undo());
    EXPECT_FALSE(c.applied(fresh));
    EXPECT_FALSE(fresh.modified());
    EXPECT_EQ(fresh.bookmarks, doc.bookmarks);
    ASSERT_TRUE(own.Redo());
    EXPECT_TRUE(c.applied(fresh));
  }
}

TEST_F(DocumentEditorTest, AStepHoldsAValueOnceWithItsFirstAndLastValues) {
  const std::int32_t first = doc.Int(ParamId::time_max);
  {
    const DocumentEditor::Step step(editor);
    for (std::int32_t value : {100, 200, 300})
      editor.Apply({"設定", {}, {}, {ParameterChange{ParamId::time_max, {}, {{}, value}}}});
    editor.Apply({"ペン", {Change(kA, 5)}, {}, {}});
  }
  ASSERT_EQ(editor.history().steps().size(), 1u);
  const DocumentEdit& step = editor.history().steps()[0];
  ASSERT_EQ(step.values.size(), 1u);
  const auto& held = std::get<ParameterChange>(step.values[0]);
  EXPECT_EQ(held.before.number, first);
  EXPECT_EQ(held.after.number, 300);
  editor.Undo();
  EXPECT_EQ(doc.Int(ParamId::time_max), first);
  EXPECT_EQ(At(kA), 0);
}

// The settings page takes its values through Record: whatever the change
// wrote, values and cells alike, is one step.
TEST_F(DocumentEditorTest, RecordMakesEveryValueAChangeWroteOneStep) {
  const DocumentValues before = DocumentValues::Of(doc);
  const std::size_t changed = editor.Record("設定", [](StageDocument& d) {
    d.SetInt(ParamId::game_speed, 50);
    d.SetText(ParamId::url1, "http://example.org/");
    d.footerLines = {"</html>"};
    d.stageType = StageType::FourStage;
    d.SetCell(1, 1, 5);
  });
  EXPECT_EQ(changed, 5u);
  ASSERT_EQ(editor.history().steps().size(), 1u);
  EXPECT_EQ(heard.back().values.size(), 4u);
  editor.Undo();
  EXPECT_TRUE(ValueChanges(before, doc).empty());
  EXPECT_EQ(At(kA), 0);
  EXPECT_FALSE(doc.modified());
}

TEST_F(DocumentEditorTest, CellsOfAnyStageAreWrittenWithoutMovingTheCurrentStage) {
  doc.currentStage = 2;
  std::vector<int> currentWhileWritten;
  doc.onCellWritten = [&](int, int, TileCode) { currentWhileWritten.push_back(doc.currentStage); };
  editor.Apply(Edit("貼り付け", {Change(kA, 5), Change(kC, 6)}));
  editor.ApplyCell("ペン", 3, 4, 4, 7);
  EXPECT_EQ(At(kA), 5);
  EXPECT_EQ(At(kC), 6);
  EXPECT_EQ(doc.stages[3].at(4, 4), 7);
  EXPECT_EQ(currentWhileWritten, (std::vector<int>{2, 2, 2}));
}

} // namespace
} // namespace zt
