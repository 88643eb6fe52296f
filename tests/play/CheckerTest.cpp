// The stage checker: a route only when it replays to the star, impossible
// only with a proof, and the same route on every run.

#include "PlayFixture.h"

#include "play/check/Reachability.h"
#include "play/check/StageCheck.h"

namespace zt::test {
namespace {

using namespace play;

CheckOptions Quick() {
  CheckOptions options;
  options.limits.time = std::chrono::seconds(20);
  return options;
}

TEST(Checker, FindsARouteThatReplaysToTheStar) {
  const std::vector<std::vector<std::string>> stages = {
      {"..A.........8", std::string(40, 'a')},
      {".........8", "........aaa", "..A....a", std::string(40, 'a')},                 // a staircase
      {"..A.................8", std::string(12, 'a') + "...." + std::string(20, 'a')}, // a pit of four
      {"..A..........B......8", std::string(40, 'a')},                                 // an enemy on the path
  };
  for (const auto& rows : stages) {
    const PageValues page = StagePage(rows);
    const StageVerdict verdict = CheckStage(page, 1, Quick());
    ASSERT_EQ(verdict.verdict, Verdict::Clearable) << rows.front() << ": " << verdict.reason;
    const PlayState end = PlayLog(BuildStage(page, 1), verdict.route);
    EXPECT_EQ(end.outcome, Outcome::Clear);
    EXPECT_EQ(end.frame, verdict.frames);
  }
}

TEST(Checker, TheSameStageGivesTheSameRoute) {
  const PageValues page = StagePage({".........8", "........aaa", "..A....a...B", std::string(40, 'a')});
  EXPECT_EQ(CheckStage(page, 1, Quick()).route, CheckStage(page, 1, Quick()).route);
}

TEST(Checker, ImpossibleOnlyWithAReason) {
  struct Case {
    std::vector<std::string> rows;
    const char* reason;
  };
  const Case cases[] = {
      {{"..A", std::string(40, 'a')}, "no star"},
      {{"..A.....aaa", "........a8a", "........aaa", std::string(40, 'a')}, "the star is walled in"},
      {{"........a", "........a", "........a", "........a", "........a", "..A.....a.8", std::string(40, 'a')},
       "no way up the wall at column 8"},
  };
  for (const Case& c : cases) {
    const StageVerdict verdict = CheckStage(StagePage(c.rows), 1, Quick());
    EXPECT_EQ(verdict.verdict, Verdict::Impossible) << c.reason;
    EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << verdict.reason;
  }
  // The region the hero can reach comes with the verdict: the start, not the star.
  const StageVerdict walled = CheckStage(StagePage(cases[1].rows), 1, Quick());
  const auto reached = [&](int x, int y) {
    return std::find(walled.reachable.begin(), walled.reachable.end(), Cell{x, y}) != walled.reachable.end();
  };
  EXPECT_TRUE(reached(2, 28));
  EXPECT_FALSE(reached(9, 27));
}

TEST(Checker, HelpersThatLiftTheHeroKeepAHighWallOpen) {
  // A jump pad before a wall of six: not provably impossible.
  PageValues page =
      StagePage({"........a", "........a", "........a", "........a", "........a", "..A..L..a.8", std::string(40, 'a')});
  page.Set("ugokuyuka2_type", "7");
  EXPECT_TRUE(Reachability(BuildStage(page, 1)).StarReachable());
}

TEST(Checker, BreakableBlocksWithADrillInTheStage) {
  const std::vector<std::string> rows = {"..s.....aaa", "........a8a", "..A.....aaa", std::string(40, 'a')};
  EXPECT_TRUE(Reachability(BuildStage(StagePage(rows), 1)).StarReachable());
}

TEST(Checker, APitTooWideIsUnknownRatherThanImpossible) {
  // The grid proof lets the hero drift sideways in the air without end, so
  // it cannot rule a pit out; the search finds no way over in its time.
  CheckOptions options;
  options.limits.time = std::chrono::seconds(1);
  const StageVerdict verdict = CheckStage(
      StagePage({"..A......................8", std::string(10, 'a') + std::string(8, '.') + std::string(20, 'a')}), 1,
      options);
  EXPECT_EQ(verdict.verdict, Verdict::Unknown);
  EXPECT_GT(verdict.nodes, 0u);
}

TEST(Checker, UnknownWhenTheTimeRunsOut) {
  CheckOptions options;
  options.limits.time = std::chrono::milliseconds(0);
  const StageVerdict verdict =
      CheckStage(StagePage({"..A" + std::string(160, '.') + "8", std::string(180, 'a')}), 1, options);
  EXPECT_EQ(verdict.verdict, Verdict::Unknown);
  EXPECT_TRUE(verdict.route.empty());
}

TEST(Checker, ARouteThatDoesNotClearIsNoRoute) {
  const PlayStage stage = BuildStage(StagePage({"..A.........8", std::string(40, 'a')}), 1);
  EXPECT_FALSE(RouteClears(stage, Frames("20 R")));
  EXPECT_TRUE(RouteClears(stage, Frames("60 R")));
}

} // namespace
} // namespace zt::test
