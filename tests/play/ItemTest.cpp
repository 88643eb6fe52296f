// What the cells give and take: ?-blocks and their contents, coins, the star,
// spikes, water and the message tiles.

#include "PlayFixture.h"

#include <functional>

namespace zt::test {
namespace {

using namespace play;

// A ?-block two rows above the hero's head: one jump bumps it.
PlayState BumpBlock(char content, const std::vector<std::pair<std::string, std::string>>& values = {}) {
  // StagePage lays these rows so that the last one is the stage's bottom row. The block sits in
  // column 2, two rows above the hero's start cell 'A', over a 40-cell row of 'a'. StagePage pads
  // every row with '.', so the empty row stays open between the block and the hero.
  PageValues page = StagePage({std::string("..") + content, "", "..A", std::string(40, 'a')});
  // The extra values go onto the same page before BuildStage reads it, so a case can give the
  // stage a time limit or a stage count.
  for (const auto& [name, value] : values) page.Set(name, value);
  const PlayStage stage = BuildStage(page, 1);
  // One frame of jump, then twenty frames with no keys, is enough to rise, bump the block and come
  // down again. PlayLog stops early if the outcome leaves Playing.
  return PlayLog(stage, "1 J\n20 -");
}

TEST(Items, EachQuestionBlockGivesWhatItsNameSays) {
  // Each case pairs a block tile with the checks on the state that bumping it must leave.
  struct Case {
    char tile;
    std::function<void(const PlayState&)> check;
  };
  const Case cases[] = {
      {'k', [](const PlayState& s) { EXPECT_EQ(s.score, 10); }},
      {'l', [](const PlayState& s) { EXPECT_EQ(s.score, 30); }},
      {'m',
       [](const PlayState& s) {
         EXPECT_TRUE(s.fire);
         EXPECT_EQ(s.weapon, Weapon::Fire);
       }},
      {'n', [](const PlayState& s) { EXPECT_GT(s.barrier, 0); }},
      {'p', [](const PlayState& s) { EXPECT_GT(s.jetFuel, 0); }},
      {'q', [](const PlayState& s) { EXPECT_TRUE(s.helmet); }},
      {'r',
       [](const PlayState& s) {
         EXPECT_TRUE(s.tail);
         EXPECT_EQ(s.weapon, Weapon::Tail);
       }},
      {'s',
       [](const PlayState& s) {
         EXPECT_TRUE(s.drill);
         EXPECT_EQ(s.weapon, Weapon::Drill);
       }},
      {'t',
       [](const PlayState& s) {
         EXPECT_GT(s.grenades, 0);
         EXPECT_EQ(s.weapon, Weapon::Grenade);
       }},
  };
  for (const Case& c : cases) {
    // Labels any failure below with the tile that caused it, since every case runs in this one
    // test.
    SCOPED_TRACE(std::string("tile ") + c.tile);
    const PlayState state = BumpBlock(c.tile);
    // Exactly one cell is marked used: the single block the jump hit.
    EXPECT_EQ(state.usedCells.size(), 1u);
    c.check(state);
  }
}

TEST(Items, AUsedBlockGivesNothingMore) {
  const PlayStage stage = BuildStage(StagePage({"..k", "", "..A", std::string(40, 'a')}), 1);
  // The log jumps twice. The score stays at the 10 that one 'k' gives in the table above, so the
  // second bump adds nothing.
  EXPECT_EQ(PlayLog(stage, "1 J\n20 -\n1 J\n20 -").score, 10);
}

TEST(Items, TheTimeBlockAddsTimeOnlyWhenTheStageHasALimit) {
  const PlayState limited = BumpBlock('o', {{"time_max", "100"}});
  // The bound of 100 - 3 leaves room for the clock to run during the 21 frames played. With no
  // time_max on the page, the time stays 0 after the bump.
  EXPECT_GT(limited.time, 100 - 3);
  EXPECT_EQ(BumpBlock('o').time, 0);
}

TEST(Items, TheOneUpBlockGivesALifeExceptOnAOneStagePage) {
  // A one-stage page starts with 3 lives, and the block leaves it at 3.
  EXPECT_EQ(BumpBlock('y').lives, 3);
  // A four-stage page starting with 2 lives ends at 3, so here the block adds one.
  EXPECT_EQ(BumpBlock('y', {{"stage_max", "4"}, {"jibun_left_shoki", "2"}}).lives, 3);
}

TEST(Items, CoinsAreTakenOnceAndScoreLivesComeAtTheThresholds) {
  // Six coins in a row lie right of the hero, with a floor under them.
  PageValues page = StagePage({"..A999999", std::string(40, 'a')});
  page.Set("stage_max", "4");
  page.Set("score_1up_1", "30");
  page.Set("score_1up_2", "50");
  const PlayStage stage = BuildStage(page, 1);
  // The hero walks over the coins going right and over the same cells again coming back. The score
  // of 60, six coins at 10 each, shows that no coin counts twice.
  const PlayState state = PlayLog(stage, "30 R\n30 L");
  EXPECT_EQ(state.score, 60);
  // 60 passes both thresholds, 30 and 50, so the 3 starting lives become 5.
  EXPECT_EQ(state.lives, 3 + 2);
}

TEST(Items, TheStarClearsTheStage) {
  const PlayStage stage = BuildStage(StagePage({"..A..8", std::string(40, 'a')}), 1);
  const PlayState state = PlayLog(stage, "40 R");
  EXPECT_EQ(state.outcome, Outcome::Clear);
  // PlayFrames stops at the first outcome, so a frame count under 40 shows the star ended play
  // before the log ran out.
  EXPECT_LT(state.frame, 40u);
}

TEST(Items, SpikesCostALifeAndTheStageStartsAgain) {
  const PlayStage stage = BuildStage(StagePage({"..A..5", std::string(40, 'a')}), 1);
  PlayState state = StartStage(stage);
  // The start position is read before any step, to compare against after the restart.
  const Sub startX = state.hero.x;
  for (int i = 0; i < 40; ++i) Step(stage, state, kRight);
  // The spike three cells right of the start has taken one of the 3 lives.
  EXPECT_EQ(state.lives, 2);
  for (int i = 0; i < 3; ++i) Step(stage, state, 0);
  // A few frames after the loss the hero is back within 8 cells of where it began, which shows the
  // stage restarted.
  EXPECT_LT(state.hero.x, startX + 8 * kCell);
}

TEST(Items, TheLastLifeLostEndsThePlay) {
  PageValues page = StagePage({"..A..5", std::string(40, 'a')});
  page.Set("stage_max", "4");
  // Only on a page with stage_max 4 does jibun_left_shoki set the lives, so both values are needed
  // for a start of 1.
  page.Set("jibun_left_shoki", "1");
  const PlayState state = PlayLog(BuildStage(page, 1), "60 R");
  EXPECT_EQ(state.outcome, Outcome::Lost);
  EXPECT_EQ(state.lives, 0);
}

TEST(Items, FallingBelowTheStageCostsALife) {
  // The floor is only four cells wide, so walking right takes the hero off its end and out of the
  // stage's bottom.
  const PlayStage stage = BuildStage(StagePage({"..A", "aaaa"}), 1);
  EXPECT_EQ(PlayLog(stage, "30 R").lives, 2);
}

TEST(Items, WaterSlowsTheFallAndLetsTheHeroSwimUp) {
  // Eight rows of water with one open row above and a floor below; the hero starts in the top row,
  // just above the water.
  std::vector<std::string> pool(8, "44444444");
  pool.insert(pool.begin(), "..A.....");
  pool.push_back("aaaaaaaa");
  const PlayStage stage = BuildStage(StagePage(pool), 1);
  PlayState state = StartStage(stage);
  for (int i = 0; i < 4; ++i) Step(stage, state, 0);
  // After four frames the hero has either reached the water or is still above row 22.
  EXPECT_TRUE(state.hero.inWater || HeroRow(state) < 22);
  for (int i = 0; i < 60; ++i) Step(stage, state, 0);
  EXPECT_EQ(HeroRow(state), 28); // sunk to the floor
  // While sinking in water, the fall speed never goes past the water's own limit.
  EXPECT_LE(state.hero.vy, reach::kWaterMaxFall);
  // Strokes of the jump key lift it back up.
  for (int i = 0; i < 40; ++i) Step(stage, state, i % 2 == 0 ? Keys{kJump} : Keys{0});
  EXPECT_LT(HeroRow(state), 25);
}

TEST(Items, ACoinOrEnemyJustLeftOfWaterIsInWater) {
  // In row 28, column 2 holds a coin, column 3 an enemy and column 4 water.
  const PlayStage stage = BuildStage(StagePage({"..9C4", "....."}), 1);
  EXPECT_TRUE(stage.Flags(3, 28) & kWater);
  // The coin is in water too: the enemy beside it counts as water, and so the next cell left does
  // as well.
  EXPECT_TRUE(stage.Flags(2, 28) & kWater);
  // The chain of water ends at the first plain cell left of the coin.
  EXPECT_FALSE(stage.Flags(1, 28) & kWater);
}

TEST(Items, AMessageShowsWhileTheHeroTouchesIt) {
  const PlayStage stage = BuildStage(StagePage({"..A.*", std::string(40, 'a')}), 1);
  // After 8 frames right the hero touches the '*' in column 4 and message is 3. After 30 frames it
  // has walked past, and message is back to 0.
  EXPECT_EQ(PlayLog(stage, "8 R").message, 3);
  EXPECT_EQ(PlayLog(stage, "30 R").message, 0);
}

TEST(Items, TheJetLiftsTheHeroWhileJumpIsHeldAgainInTheAir) {
  const PlayStage stage = BuildStage(StagePage({"..p", "", "..A", std::string(40, 'a')}), 1);
  // Take the jet, land, jump, let go, and hold jump again on the way down.
  const PlayState state = PlayLog(stage, "1 J\n20 -\n6 R\n6 -\n8 J\n2 -\n30 J");
  // Fuel below the full amount shows the jet burned while jump was held in the air.
  EXPECT_LT(state.jetFuel, figures::kJetFuel);
  EXPECT_LT(HeroRow(state), 22);
}

} // namespace
} // namespace zt::test
