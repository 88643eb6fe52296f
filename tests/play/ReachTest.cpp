// The reach envelope the rules promise: a standing jump lands on a wall of
// three cells, a run clears a gap of four; nothing lands on a wall of six or
// crosses a gap of eight, however the jump is timed.

#include "PlayFixture.h"

namespace zt::test {
namespace {

using namespace play;

// A wall `height` cells high at column 8, the hero at column 2, the floor in row 29.
PlayStage Wall(int height) {
  std::vector<std::string> rows;
  for (int i = 0; i < height; ++i) rows.push_back(i == height - 1 ? "..A.....a" : "........a");
  rows.push_back(std::string(40, 'a'));
  return BuildStage(StagePage(rows), 1);
}

// A gap `width` cells wide from column 20, floor on both sides.
PlayStage Gap(int width) {
  std::string floor(60, 'a');
  for (int x = 20; x < 20 + width; ++x) floor[static_cast<std::size_t>(x)] = '.';
  return BuildStage(StagePage({"..A", floor}), 1);
}

// Frames that run (double press) or walk right for `approach` frames, then
// hold right and jump for `hold` frames, then hold right.
std::vector<Keys> JumpAfter(bool run, int approach, int hold) {
  std::vector<Keys> frames;
  if (run) frames = {kRight, 0};
  frames.insert(frames.end(), static_cast<std::size_t>(approach), kRight);
  frames.insert(frames.end(), static_cast<std::size_t>(hold), static_cast<Keys>(kRight | kJump));
  frames.insert(frames.end(), 40, kRight);
  return frames;
}

// Whether, playing the frames, the hero ever stands with its feet in `row`
// at or beyond `column`.
bool EverStandsAt(const PlayStage& stage, const std::vector<Keys>& frames, int column, int row) {
  PlayState state = StartStage(stage);
  for (const Keys keys : frames) {
    Step(stage, state, keys);
    if (state.dying > 0 || state.outcome != Outcome::Playing) return false;
    if (state.hero.onGround && HeroRow(state) == row && HeroColumn(state) >= column) return true;
  }
  return false;
}

TEST(Reach, AStandingJumpLandsOnAWallOfThree) {
  const PlayStage stage = Wall(3);
  // Walk into the wall, stop, then jump with right held.
  std::vector<Keys> frames(30, kRight);
  frames.insert(frames.end(), 10, Keys{0});
  frames.insert(frames.end(), 20, static_cast<Keys>(kRight | kJump));
  EXPECT_TRUE(EverStandsAt(stage, frames, 8, 25));
}

TEST(Reach, NoJumpLandsOnAWallOfSix) {
  const PlayStage stage = Wall(6);
  for (const bool run : {false, true})
    for (int approach = 0; approach <= 24; ++approach)
      for (int hold = 1; hold <= 16; ++hold)
        ASSERT_FALSE(EverStandsAt(stage, JumpAfter(run, approach, hold), 8, 22))
            << "run " << run << ", approach " << approach << ", hold " << hold;
}

TEST(Reach, ARunningJumpClearsAGapOfFour) {
  const PlayStage stage = Gap(4);
  bool cleared = false;
  for (int approach = 10; approach <= 40 && !cleared; ++approach)
    cleared = EverStandsAt(stage, JumpAfter(true, approach, 12), 24, 28);
  EXPECT_TRUE(cleared);
}

TEST(Reach, NoJumpCrossesAGapOfEight) {
  const PlayStage stage = Gap(8);
  for (const bool run : {false, true})
    for (int approach = 0; approach <= 60; ++approach)
      ASSERT_FALSE(EverStandsAt(stage, JumpAfter(run, approach, 14), 28, 28))
          << "run " << run << ", approach " << approach;
}

TEST(Reach, TheHeroDoesNotClimbAWallByJumpingAgainstIt) {
  const PlayStage stage = Wall(6);
  std::vector<Keys> frames;
  for (int i = 0; i < 20; ++i) {
    frames.insert(frames.end(), 12, static_cast<Keys>(kRight | kJump));
    frames.push_back(kRight);
  }
  PlayState state = StartStage(stage);
  int highest = kRows;
  for (const Keys keys : frames) {
    Step(stage, state, keys);
    highest = std::min(highest, HeroRow(state));
  }
  EXPECT_EQ(HeroColumn(state), 7);
  EXPECT_GT(highest, 22);
}

TEST(Reach, ADoublePressRunsAndASinglePressWalks) {
  const PlayStage stage = Gap(0);
  const PlayState walked = PlayLog(stage, "20 R");
  const PlayState ran = PlayLog(stage, "1 R\n1 -\n18 R");
  EXPECT_FALSE(walked.hero.running);
  EXPECT_TRUE(ran.hero.running);
  EXPECT_GT(ran.hero.x, walked.hero.x);
  // A second press long after letting go only walks.
  EXPECT_FALSE(PlayLog(stage, "1 R\n10 -\n18 R").hero.running);
}

TEST(Reach, TheSlipperyFloorKeepsTheHeroSliding) {
  const PlayStage normal = BuildStage(StagePage({"..A", std::string(60, 'a')}), 1);
  const PlayStage slippery = BuildStage(StagePage({"..A", std::string(60, 'z')}), 1);
  const char* log = "15 R\n6 -";
  EXPECT_EQ(PlayLog(normal, log).hero.vx, 0);
  EXPECT_GT(PlayLog(slippery, log).hero.vx, 0);
}

TEST(Reach, TheEndsOfTheStageAreWallsAndTheTopIsOpen) {
  const PlayStage stage = BuildStage(StagePage({"A", std::string(180, 'a')}), 1);
  EXPECT_EQ(PlayLog(stage, "20 L").hero.x, 0);
  // From a floor in row 1, a jump rises above the stage and comes back.
  std::vector<std::string> rows(kRows);
  rows[0] = "A";
  rows[1] = std::string(180, 'a');
  const PlayStage high = BuildStage(StagePage(rows), 1);
  PlayState state = StartStage(high);
  EXPECT_EQ(HeroRow(state), 0);
  int highestY = state.hero.y;
  for (int i = 0; i < 20; ++i) {
    Step(high, state, kJump);
    highestY = std::min(highestY, state.hero.y);
  }
  EXPECT_LT(highestY, 0);
  EXPECT_EQ(HeroRow(state), 0);
  EXPECT_EQ(state.outcome, Outcome::Playing);
}

} // namespace
} // namespace zt::test
