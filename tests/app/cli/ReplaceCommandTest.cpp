// zarnotool-cli replace: one tile replaced by another on one stage or all.

#include "CliRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::CliRun;
using test::PageTag;
using test::RunCli;
using test::TempDir;

// A full part of a map row: 60 columns, empty after `start`.
std::string Row(const std::string& start) { return start + std::string(60 - start.size(), '.'); }

class ReplaceCommandTest : public ::testing::Test {
 protected:
  // The dump checks below show where each tag lands: the -s tag goes to stage 2 and the -f tag to
  // stage 4. map2 is the third 60-column part of a row, so its last "a" sits in the final column.
  // scroll_mode_s 2 gives the page four stages.
  ReplaceCommandTest() {
    // Blocks "a": two on stage 1, two on stage 2, one in the last cell of stage 4.
    dir.Write("four.htm", PageTag("scroll_mode_s", "2") + PageTag("map0-3", Row("A.aa")) +
                              PageTag("map0-0-s", Row("aa")) + PageTag("map2-29-f", std::string(59, '.') + "a"));
    // With no scroll mode tag, this page is read as a single stage.
    dir.Write("one.htm", PageTag("map0-0", Row("a.a")));
  }

  // Dumps a file through the same command line. The result's stages[s][row] is one row string of
  // stage s + 1.
  nlohmann::json Stages(const std::string& file) const {
    const CliRun run = RunCli(dir, {"dump", file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out)["stages"];
  }

  TempDir dir;
};

TEST_F(ReplaceCommandTest, EveryStageByDefault) {
  // Without --stage every stage is counted, including stage 3 with 0. The total is 2 + 2 + 0 + 1 =
  // 5. The output goes to a .zpp file.
  const CliRun run = RunCli(dir, {"replace", "four.htm", "--from", "a", "--to", "b", "--out", "out.zpp"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "stage 1: 2\nstage 2: 2\nstage 3: 0\nstage 4: 1\ntotal: 5\n");
  const auto stages = Stages("out.zpp");
  // Only the "a" cells changed: "A.aa." becomes "A.bb.".
  EXPECT_EQ(stages[0][3].get<std::string>().substr(0, 5), "A.bb.");
  EXPECT_EQ(stages[1][0].get<std::string>().substr(0, 3), "bb.");
  EXPECT_EQ(stages[3][29].get<std::string>().back(), 'b');
  // The input page is read back to show that replace writes only to --out.
  EXPECT_EQ(Stages("four.htm")[0][3].get<std::string>().substr(0, 4), "A.aa") << "the input stays as it was";
}

TEST_F(ReplaceCommandTest, OneStageAndEmptyCells) {
  // --to "." turns the blocks into empty cells, and --stage 2 limits both the work and the printed
  // counts to that stage.
  const CliRun run = RunCli(dir, {"replace", "four.htm", "--from", "a", "--to", ".", "--stage", "2", "--out", "o.htm"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "stage 2: 2\ntotal: 2\n");
  const auto stages = Stages("o.htm");
  EXPECT_EQ(stages[1][0].get<std::string>().substr(0, 3), "...");
  EXPECT_EQ(stages[0][3].get<std::string>().substr(0, 4), "A.aa") << "other stages stay";

  // "." as --from counts empty cells too. A stage has 30 rows of 180 columns, 5400 cells, and two
  // already hold "a", leaving 5398.
  const CliRun fill = RunCli(dir, {"replace", "one.htm", "--from", ".", "--to", "a", "--out", "full.htm"});
  ASSERT_EQ(fill.exitCode, 0) << fill.err;
  EXPECT_EQ(fill.out, "stage 1: 5398\ntotal: 5398\n") << "a one-stage page has one stage";
}

TEST_F(ReplaceCommandTest, TheSameTileWritesTheFileUnchanged) {
  // Replacing a tile by itself changes 0 cells, but the output file is still written and holds the
  // input's cells.
  const CliRun run = RunCli(dir, {"replace", "one.htm", "--from", "a", "--to", "a", "--out", "same.zpp"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "stage 1: 0\ntotal: 0\n");
  EXPECT_EQ(Stages("same.zpp")[0][0].get<std::string>().substr(0, 3), "a.a");
}

// Exit code 2 covers usage errors: a missing --from, --to or --out; a --from that is two
// characters or "0"; an empty --to; stage 0; a stage past the page's count; and two inputs. Exit
// code 1 covers an unreadable input, a .cmd output, or a missing output folder.
TEST_F(ReplaceCommandTest, ExitCodes) {
  struct Case {
    std::vector<std::string> words;
    int code;
  } cases[] = {
      {{"replace", "four.htm", "--to", "b", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "a", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "a", "--to", "b"}, 2},
      {{"replace", "four.htm", "--from", "ab", "--to", "b", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "0", "--to", "b", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "a", "--to", "", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "a", "--to", "b", "--stage", "0", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "--from", "a", "--to", "b", "--stage", "5", "--out", "x.htm"}, 2},
      {{"replace", "one.htm", "--from", "a", "--to", "b", "--stage", "2", "--out", "x.htm"}, 2},
      {{"replace", "four.htm", "one.htm", "--from", "a", "--to", "b", "--out", "x.htm"}, 2},
      {{"replace", "missing.htm", "--from", "a", "--to", "b", "--out", "x.htm"}, 1},
      {{"replace", "four.htm", "--from", "a", "--to", "b", "--out", "x.cmd"}, 1},
      {{"replace", "four.htm", "--from", "a", "--to", "b", "--out", "no/such/dir/x.htm"}, 1},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& w : c.words) joined += w + " ";
    // The joined words name the failing case.
    EXPECT_EQ(RunCli(dir, c.words).exitCode, c.code) << joined;
  }
  // Every case names x.htm or x.cmd as its output, and every case fails.
  EXPECT_FALSE(dir.Exists("x.htm")) << "nothing is written after a refusal";
}

} // namespace
} // namespace zt
