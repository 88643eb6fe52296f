// The five map routines, the stage constants and the "stage" variable, run
// through the interpreter as a script would call them.

#include "tools/console/core/MapScriptHost.h"

#include "document/Cp932Codec.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "tools/script/ScriptError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zt::console {
namespace {

// Records what the map view routines were asked to do, as "display",
// "message:TEXT" (UTF-8) and "scroll:X,Y".
class RecordingHost : public MapScriptHost {
 public:
  using MapScriptHost::MapScriptHost;
  // One entry per routine call, appended in the order the script made the calls.
  std::vector<std::string> events;

 protected:
  void Display() override { events.push_back("display"); }
  // The host passes the message as Shift-JIS; converting it here lets the expected strings in the
  // cases be written as UTF-8.
  void ShowMessage(std::string_view message) override { events.push_back("message:" + Utf8FromShiftJis(message)); }
  void SetScrollPosition(int x, int y) override {
    events.push_back("scroll:" + std::to_string(x) + "," + std::to_string(y));
  }
};

// Splits a UTF-8 script at its newlines and converts each line to Shift-JIS, the form the host
// runs. For example, "begin\n\nend" gives the three lines "begin", "" and "end".
std::vector<std::string> ShiftJisLines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string line; std::getline(in, line);) lines.push_back(Sjis(line));
  return lines;
}

class MapScriptHostTest : public ::testing::Test {
 protected:
  // Four stages, so stage1 to stage4 (grid indexes 0 to 3) all exist.
  MapScriptHostTest() { doc.stageType = StageType::FourStage; }

  // The recorded events joined by "|", then "!" and the error message.
  std::string Run(const std::string& utf8Script, const std::vector<std::string>& extraPrototypes = {}) {
    // A new host for each call, so the events start empty and every call is a run of its own.
    RecordingHost host(editor);
    std::vector<std::string> prototypes = MapScriptHost::Prototypes();
    prototypes.insert(prototypes.end(), extraPrototypes.begin(), extraPrototypes.end());
    // The extra prototypes let a case declare routines of its own with an Index the host may not
    // have.
    host.interpreter().SetDeclarePrototype(prototypes);
    std::string report;
    try {
      host.Run(ShiftJisLines(utf8Script));
    } catch (const script::ScriptError& e) {
      // The events recorded before the failure stay in the report, with the converted error text
      // after them.
      report = "!" + Utf8FromShiftJis(e.what());
    }
    std::string joined;
    // The separator goes only between events: two Display calls give "display|display".
    for (const std::string& event : host.events) joined += (joined.empty() ? "" : "|") + event;
    return joined + report;
  }

  char Cell(int stage, int x, int y) const {
    return TileCodeToChar(doc.stages[static_cast<std::size_t>(stage)].at(x, y));
  }

  StageDocument doc;
  DocumentEditor editor{doc};
};

TEST_F(MapScriptHostTest, RoutinesAndWhatTheyReport) {
  // The cases show the grid's bounds. Scroll positions are clamped into 0..179 and 0..29, even
  // from 64-bit extremes. Reads outside the grid give ".". Setting a text of two characters or an
  // empty text reads back as "0".
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"ShowMessage('こんにちは')", "message:こんにちは"},
      {"Display; Display()", "display|display"},
      {"SetScrollPosition(12, 7)", "scroll:12,7"},
      {"SetScrollPosition(500, -3)", "scroll:179,0"},
      {"SetScrollPosition(-9223372036854775807, 9223372036854775807)", "scroll:0,29"},
      {"ShowMessage(IntToStr(stage1) + IntToStr(stage2) + IntToStr(stage3) + IntToStr(stage4))", "message:0123"},
      {"SetMapValue(5, 6, stage3, 'z'); ShowMessage(GetMapValue(5, 6, stage3))", "message:z"},
      {"ShowMessage(GetMapValue(5, 6, stage1))", "message:."},
      {"SetMapValue(0, 0, stage1, 'AB'); ShowMessage(GetMapValue(0, 0, stage1))", "message:0"}, // code 255
      {"SetMapValue(0, 0, stage1, ''); ShowMessage(GetMapValue(0, 0, stage1))", "message:0"},
      {"ShowMessage(GetMapValue(180, 0, stage1) + GetMapValue(0, -1, stage1) + GetMapValue(0, 0, 4))", "message:..."},
      {"stage1 := 2", "!読取専用オブジェクトには代入できません[stage1]"},
      {"stage := 2", "!読取専用オブジェクトには代入できません[stage]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.script), c.expected) << c.script;
}

TEST_F(MapScriptHostTest, ACallOfAnIndexTheHostDoesNotKnowFails) {
  // The interpreter's internal-error text for a user routine. It is expected both for an Index the
  // host does not serve and for a known Index declared with other parameters.
  const std::string message = "!ユーザー定義手続き/関数の内部エラーです。";
  struct Case {
    const char* prototype;
    const char* script;
  } cases[] = {
      {"procedure Mystery;Index 9;", "Mystery"},
      {"function Riddle:string;Index 7;", "ShowMessage(Riddle)"},
      {"function Count:integer;Index 2;", "SetScrollPosition(Count, 0)"},
      // A known Index with other parameters than its routine has.
      {"procedure Shown(X:integer);Index 3;", "Shown(1)"},
      {"procedure Put(X,Y:integer);Index 1;", "Put(1, 2)"},
      {"function Peek(X:string):string;Index 2;", "ShowMessage(Peek('a'))"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.script, {c.prototype}), message) << c.prototype;
}

TEST_F(MapScriptHostTest, SetMapValueWritesTheStageItNamesWhileAnotherIsShown) {
  doc.currentStage = 0;
  EXPECT_EQ(Run("SetMapValue(0, 0, stage2, 'A'); Display"), "display");
  // stage2 is grid index 1, so only that grid changes, while the shown stage 0 keeps its blank
  // cell.
  EXPECT_EQ(Cell(1, 0, 0), 'A');
  EXPECT_EQ(Cell(0, 0, 0), '.');
  EXPECT_EQ(doc.currentStage, 0);
  EXPECT_TRUE(doc.modified());
}

TEST_F(MapScriptHostTest, CellWritesReachTheObserverAndTheModifiedFlag) {
  std::vector<std::string> written;
  // The observer reads currentStage at the moment of the write. The "3:" prefix therefore shows
  // that writing stage1 did not switch the shown stage.
  doc.onCellWritten = [&](int x, int y, TileCode code) {
    written.push_back(std::to_string(doc.currentStage) + ":" + std::to_string(x) + "," + std::to_string(y) + "=" +
                      TileCodeToChar(code));
  };
  doc.currentStage = 3;
  EXPECT_EQ(Run("SetMapValue(179, 29, stage1, '/'); SetMapValue(3, 4, stage4, '.')"), "");
  // Written by stage number, with the shown stage left as it is; the second
  // write changed nothing.
  EXPECT_EQ(written, std::vector<std::string>{"3:179,29=/"});
  EXPECT_EQ(Cell(0, 179, 29), '/');
  EXPECT_EQ(doc.currentStage, 3);
  EXPECT_TRUE(doc.modified());
}

TEST_F(MapScriptHostTest, ARunIsOneStepOfTheEditHistoryEvenWhenItFails) {
  const struct {
    const char* script;
    const char* report;
  } cases[] = {
      {"SetMapValue(1, 1, stage1, 'A'); SetMapValue(2, 2, stage3, 'B'); SetMapValue(1, 1, stage1, 'C')", ""},
      {"var i: integer; begin SetMapValue(1, 1, stage1, 'A'); SetMapValue(2, 2, stage3, 'B'); i := 1 div 0 end", "!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The history and grids are cleared, so each case starts from one blank document with no
    // steps.
    editor.Reset();
    doc.stages = {};
    const std::string report = Run(c.script);
    // Only the first character is compared: "" for a clean run, "!" for one that failed at the
    // division.
    EXPECT_EQ(report.substr(0, 1), c.report);
    ASSERT_EQ(editor.history().steps().size(), 1u);
    EXPECT_EQ(editor.history().steps()[0].name, "スクリプト実行");
    // One Undo reverts every write of the run, on both stage1 and stage3.
    editor.Undo();
    EXPECT_EQ(Cell(0, 1, 1), '.');
    EXPECT_EQ(Cell(2, 2, 2), '.');
    // The step ended with the run: the next edit is a step of its own.
    editor.ApplyCell("ペン", 0, 5, 5, 1);
    // A count of 1 here means the undone run step is gone and the pen edit stands alone.
    EXPECT_EQ(editor.history().steps().size(), 1u);
  }
}

TEST_F(MapScriptHostTest, CoordinatesOutsideTheGridChangeNothing) {
  for (const char* script : {
           "SetMapValue(180, 0, stage1, 'A')",
           "SetMapValue(-1, 0, stage1, 'A')",
           "SetMapValue(0, 30, stage1, 'A')",
           "SetMapValue(0, -1, stage2, 'A')",
           "SetMapValue(0, 0, 4, 'A')",
           "SetMapValue(0, 0, -1, 'A')",
           "SetMapValue(4294967296, 0, stage1, 'A')", // would be 0 as a 32-bit number
           "SetMapValue(0, 4294967296, stage1, 'A')",
           "SetMapValue(0, 0, 4294967296, 'A')",
       }) {
    // Unlike the clamped scroll position, a cell address or stage outside the grid is ignored.
    // This includes values that 32-bit truncation would turn into 0.
    EXPECT_EQ(Run(script), "") << script;
  }
  // Every grid is still the default one and nothing marked the document modified.
  for (const StageGrid& grid : doc.stages) EXPECT_EQ(grid, StageGrid{});
  EXPECT_FALSE(doc.modified());
}

TEST_F(MapScriptHostTest, StageIsTheStageShownWhenTheRunStarts) {
  doc.currentStage = 2;
  // stage was 2 when the run started, so the write lands in grid index 2.
  EXPECT_EQ(Run("SetMapValue(1, 1, stage, 'B'); ShowMessage(IntToStr(stage))"), "message:2");
  EXPECT_EQ(Cell(2, 1, 1), 'B');
  doc.currentStage = 1;
  EXPECT_EQ(Run("ShowMessage(IntToStr(stage))"), "message:1");
}

TEST_F(MapScriptHostTest, TheConsolesInitialTextRunsWithoutEffect) {
  // Only comments and an empty begin..end block, so a run must leave the document untouched.
  const std::string initial = "//Poor Pascal(Project PPA参照\n"
                              "//procedure SetMapValue(x,y,stage:integer,moji:string);\n"
                              "//function GetMapValue(x,y,stage):string;\n"
                              "//procedure Display();\n"
                              "//procedure ShowMessage(message:string);\n"
                              "//procedure SetScrollPosition(x,y:integer);\n"
                              "begin\n"
                              "\n"
                              "end";
  EXPECT_EQ(Run(initial), "");
  for (const StageGrid& grid : doc.stages) EXPECT_EQ(grid, StageGrid{});
  EXPECT_FALSE(doc.modified());
}

} // namespace
} // namespace zt::console
