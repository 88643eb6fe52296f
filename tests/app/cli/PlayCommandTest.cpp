// "play" and "check" run as a separate process on small pages.

#include "CliRunner.h"

#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::CliRun;
using test::PageTag;
using test::TempDir;

// A one-stage page: the hero in column 2 of row 28 on a floor, the star in
// column 12, a link pipe in the floor at column 5.
std::string RunwayPage() {
  // Only the first cells of each row are given: the star row stops at the star, and the floor row
  // is longer. url1 is the address that the "link" outcome reports.
  std::string page = PageTag("map0-28", "..A.........8") + PageTag("map0-29", "aaaaau.aaaaaaaaaaaa") +
                     PageTag("url1", "http://a.example/") + PageTag("time_max", "0");
  return page;
}

class PlayCommandTest : public ::testing::Test {
 protected:
  // Each test gets a fresh TempDir with run.htm already written, so every relative file name given
  // to the command resolves inside it.
  PlayCommandTest() { dir.Write("run.htm", RunwayPage()); }
  // Runs the command line as a separate process inside dir and hands back its exit code with the
  // captured standard output and error.
  CliRun Cli(const std::vector<std::string>& words) { return test::RunCli(dir, words); }
  TempDir dir;
};

// Each log line reads as a frame count and an input, and '#' lines are skipped. The hero needs
// about ten columns of walking to reach the star, and play ends at the clear, so fewer than the
// 200 logged frames run. The outcome JSON carries stage, outcome, frames, lives and a 16-character
// hash.
TEST_F(PlayCommandTest, PlaysALogToTheStarAndPrintsTheOutcome) {
  dir.Write("right.log", "# walk to the star\n200 R\n");
  const CliRun run = Cli({"play", "run.htm", "--inputs", "right.log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["stage"], 1);
  EXPECT_EQ(json["outcome"], "clear");
  EXPECT_LT(json["frames"].get<int>(), 200);
  EXPECT_EQ(json["lives"], 3);
  EXPECT_EQ(json["hash"].get<std::string>().size(), 16u);
}

TEST_F(PlayCommandTest, EndsEachWayAPlayCanEnd) {
  struct Case {
    const char* log;
    std::vector<std::string> extra;
    const char* outcome;
  };
  // The first two logs run out after 5 idle frames, which ends play as "stopped". The third walks
  // right, waits, then presses down on this page, which ends on the pipe.
  const Case cases[] = {
      {"5 -\n", {}, "stopped"},
      {"5 -\n", {"--frames", "20"}, "stopped"},
      {"12 R\n10 -\n1 D\n", {}, "link"},
  };
  // case.log is rewritten for each case. An ASSERT failure inside the loop ends the whole test at
  // that case.
  for (const Case& c : cases) {
    dir.Write("case.log", c.log);
    std::vector<std::string> words = {"play", "run.htm", "--inputs", "case.log"};
    words.insert(words.end(), c.extra.begin(), c.extra.end());
    const CliRun run = Cli(words);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["outcome"], c.outcome) << c.log;
    // Only the link outcome is checked for a "link" field, holding the url1 value of the page.
    if (std::string(c.outcome) == "link") {
      EXPECT_EQ(json["link"], "http://a.example/");
    }
  }
  // case.log still holds the last case's log: 12 + 10 + 1 = 23 frames. --frames 20 cuts it off
  // before the down press, and exactly 20 frames are reported.
  const auto twenty = nlohmann::json::parse(Cli({"play", "run.htm", "--inputs", "case.log", "--frames", "20"}).out);
  EXPECT_EQ(twenty["frames"], 20);
}

TEST_F(PlayCommandTest, TracePrintsOneLinePerFrameEndingInTheFinalHash) {
  dir.Write("short.log", "3 R\n");
  const CliRun run = Cli({"play", "run.htm", "--inputs", "short.log", "--trace"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Searching back from size() - 2 skips the newline that ends the JSON line, so this finds the
  // newline just before it. Everything after that newline is the outcome JSON, and everything up
  // to it is the trace.
  const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2);
  const auto json = nlohmann::json::parse(run.out.substr(lastLine + 1));
  const std::string trace = run.out.substr(0, lastLine + 1);
  // A 3-frame log gives exactly 3 trace lines.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 3);
  // The first trace line begins with frame number 1 and the hero's starting cell, column 2 of row
  // 28.
  EXPECT_EQ(trace.substr(0, 6), "1 2 28");
  // The hash reported in the JSON must close one of the trace lines.
  EXPECT_NE(trace.find(" " + json["hash"].get<std::string>() + "\n"), std::string::npos);
}

TEST_F(PlayCommandTest, AFromCellMovesTheStart) {
  dir.Write("none.log", "1 -\n");
  // --from takes "column,row". From 11,28 the hero is one cell short of the star, and it does not
  // reach the star without input.
  const CliRun near = Cli({"play", "run.htm", "--from", "11,28", "--inputs", "none.log", "--frames", "30"});
  EXPECT_EQ(nlohmann::json::parse(near.out)["outcome"], "stopped");
  // No --inputs is given, yet a start on the star's own cell clears.
  const CliRun onStar = Cli({"play", "run.htm", "--from", "12,28", "--frames", "3"});
  EXPECT_EQ(nlohmann::json::parse(onStar.out)["outcome"], "clear");
}

TEST_F(PlayCommandTest, BadUsageAndUnreadableFiles) {
  dir.Write("bad.log", "10 R\n\n3 Q\n");
  struct Case {
    std::vector<std::string> words;
    int exitCode;
    const char* message;
  };
  // Exit code 2 marks usage errors: a bad log, a column of 180, a stage the page lacks, or zero
  // seconds. Exit code 1 marks files that cannot be read. In every case the message must name the
  // offending item.
  const Case cases[] = {
      {{"play", "run.htm", "--inputs", "bad.log"}, 2, "line 3"},
      {{"play", "run.htm", "--inputs", "missing.log"}, 1, "missing.log"},
      {{"play", "missing.htm"}, 1, "missing.htm"},
      {{"play", "run.htm", "--from", "180,0"}, 2, "--from"},
      {{"play", "run.htm", "--stage", "2"}, 2, "no stage 2"},
      {{"check", "run.htm", "--seconds", "0"}, 2, "--seconds"},
      {{"check", "missing.htm"}, 1, "missing.htm"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.words);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.words[1];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// Text mode prints "stage N: clearable in F frames (S s at game speed)". JSON mode gives a stages
// array whose route is an input log. Replaying that route must clear in the same number of frames
// the check reported.
TEST_F(PlayCommandTest, CheckPrintsARouteThatPlayReplays) {
  const CliRun text = Cli({"check", "run.htm"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out.rfind("stage 1: clearable in ", 0), 0u) << text.out;
  EXPECT_NE(text.out.find(" frames ("), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(" s at game speed)\n"), std::string::npos) << text.out;
  const CliRun run = Cli({"check", "run.htm", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto stage = nlohmann::json::parse(run.out)["stages"][0];
  EXPECT_EQ(stage["verdict"], "clearable");
  dir.Write("route.log", stage["route"].get<std::string>());
  const auto replay = nlohmann::json::parse(Cli({"play", "run.htm", "--inputs", "route.log"}).out);
  EXPECT_EQ(replay["outcome"], "clear");
  EXPECT_EQ(replay["frames"], stage["frames"]);
}

TEST_F(PlayCommandTest, CheckSaysWhyAStageIsImpossible) {
  // This page has a hero and a floor but no star cell. check still exits 0 and states the reason
  // for the stage.
  dir.Write("nostar.htm", PageTag("map0-28", "..A") + PageTag("map0-29", "aaaaaaaa") + PageTag("time_max", "0"));
  const CliRun run = Cli({"check", "nostar.htm"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "stage 1: impossible: no star\n");
}

} // namespace
} // namespace zt
