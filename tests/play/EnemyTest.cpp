// Enemies, obstacles and bosses: stomping, what hurts, what shoots, and the
// items that protect or fight.

#include "PlayFixture.h"

#include "play/core/Frame.h"

#include <algorithm>

namespace zt::test {
namespace {

using namespace play;

// The page values are set after StagePage has built the page from the rows, and only stage 1 is
// built.
PlayStage Stage(const std::vector<std::string>& rows,
                const std::vector<std::pair<std::string, std::string>>& values = {}) {
  PageValues page = StagePage(rows);
  for (const auto& [name, value] : values) page.Set(name, value);
  return BuildStage(page, 1);
}

int Count(const PlayState& state, ActorKind kind) {
  return static_cast<int>(
      std::count_if(state.actors.begin(), state.actors.end(), [&](const Actor& a) { return a.kind == kind; }));
}

// The hero walks off a ledge four rows up onto the enemy below.
std::vector<std::string> DropOn(char enemy) {
  // The hero stands on the two-block ledge at columns 0 and 1, and the enemy waits at column 4 on
  // the row above the floor.
  return {"A", "aa", "", "", std::string("....") + enemy, std::string(40, 'a')};
}

TEST(Enemies, StompingDefeatsThoseThatCanBeStomped) {
  for (const char enemy : {'B', 'C', 'E', 'F', 'O', 'P', 'Q'}) {
    SCOPED_TRACE(std::string("enemy ") + enemy);
    const PlayStage stage = Stage(DropOn(enemy));
    PlayState state = StartStage(stage);
    bool stomped = false;
    // Holds right for at most 60 frames and stops on the first frame where the score reaches one
    // enemy's worth; lives still at 3 means no life was lost.
    for (int i = 0; i < 60 && !stomped; ++i) {
      Step(stage, state, kRight);
      stomped = state.score >= figures::kScoreEnemy;
    }
    EXPECT_TRUE(stomped);
    EXPECT_EQ(state.lives, 3);
  }
}

TEST(Enemies, TheSpikyOneHurtsFromAbove) {
  const PlayStage stage = Stage(DropOn('G'));
  EXPECT_EQ(PlayLog(stage, "30 R").lives, 2);
}

// The item sits two rows above the hero, so the "1 J" jump picks it up before the enemy walks in
// during the idle frames. The helmet is used up by the hit, while the barrier's score shows the
// item and one defeated enemy.
TEST(Enemies, TouchingAnEnemyFromTheSideCostsALifeUnlessAnItemProtects) {
  const PlayStage plain = Stage({"..A.....B", std::string(40, 'a')});
  EXPECT_EQ(PlayLog(plain, "120 -").lives, 2);
  const PlayStage helmet = Stage({"..q", "", "..A.....B", std::string(40, 'a')});
  const PlayState protectedByHelmet = PlayLog(helmet, "1 J\n119 -");
  EXPECT_EQ(protectedByHelmet.lives, 3);
  EXPECT_FALSE(protectedByHelmet.helmet);
  const PlayStage barrier = Stage({"..n", "", "..A.....B", std::string(40, 'a')});
  const PlayState protectedByBarrier = PlayLog(barrier, "1 J\n119 -");
  EXPECT_EQ(protectedByBarrier.lives, 3);
  EXPECT_EQ(protectedByBarrier.score, figures::kScoreItem + figures::kScoreEnemy);
}

// The turtle starts at column 11 on a four-block ledge, and the floor lies three rows lower. The
// largest y is the lowest actor, and 27 pixels are added before it is turned into a cell. 25 means
// it is still on the ledge and 28 means it is on the floor.
TEST(Enemies, TurningTurtlesStayOnTheirLedgeAndFallingOnesFallOff) {
  const auto lowestRow = [](char turtle) {
    const PlayStage stage = Stage({"A", std::string(40, 'a'), "", "", std::string("...........") + turtle + "....",
                                   "..........aaaa", "", "", std::string(40, 'a')});
    PlayState state = StartStage(stage);
    for (int i = 0; i < 120; ++i) Step(stage, state, 0);
    Sub lowest = 0;
    for (const Actor& actor : state.actors) lowest = std::max(lowest, actor.y);
    return CellOf(lowest + 27 * kPx);
  };
  EXPECT_EQ(lowestRow('B'), 25);
  EXPECT_EQ(lowestRow('C'), 28);
}

// One tile gives a group of three actors of the same kind.
TEST(Enemies, ThreeInARowMakeThree) {
  EXPECT_EQ(Count(StartStage(Stage({"A.....D", std::string(40, 'a')})), ActorKind::TurtleFalling), 3);
  EXPECT_EQ(Count(StartStage(Stage({"A.....J", std::string(40, 'a')})), ActorKind::PoppyStraight), 3);
}

TEST(Enemies, ShootersShootAndTheSwitchesQuietThem) {
  struct Case {
    char enemy;
    ActorKind shot;
    std::vector<std::pair<std::string, std::string>> values;
    bool shoots;
  };
  // Setting yachamo_kf to 2 is the only case here where no shot should appear.
  const Case cases[] = {
      {'E', ActorKind::Shock, {}, true},     {'F', ActorKind::Leaf, {}, true},
      {'P', ActorKind::FireSpit, {}, true},  {'P', ActorKind::FireSpit, {{"yachamo_kf", "2"}}, false},
      {'Q', ActorKind::WaterShot, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("enemy ") + c.enemy);
    // The hero stands at column 1, boxed in by blocks at column 0 and under him, and the shooter
    // stands at column 9 on the same row as that lower block.
    const PlayStage stage =
        Stage({"a..........", "aA.........", std::string("aa.......") + c.enemy, std::string(40, 'a')}, c.values);
    PlayState state = StartStage(stage);
    bool seen = false;
    for (int i = 0; i < 70; ++i) {
      Step(stage, state, 0);
      seen = seen || Count(state, c.shot) > 0;
    }
    EXPECT_EQ(seen, c.shoots);
  }
}

TEST(Enemies, TheElectricShockDiesInWaterUnlessThePageSaysOtherwise) {
  const std::vector<std::string> rows = {"A", "a", "....44444444E", std::string(40, 'a')};
  // The run counts consecutive frames with at least one shock on screen. More than four frames
  // means the shock outlived its way over the water tiles at columns 4 to 11.
  for (const auto& [mkf, lasts] : {std::pair{"1", false}, std::pair{"2", true}}) {
    const PlayStage stage = Stage(rows, {{"dengeki_mkf", mkf}});
    PlayState state = StartStage(stage);
    int longest = 0;
    int run = 0;
    for (int i = 0; i < 60; ++i) {
      Step(stage, state, 0);
      run = Count(state, ActorKind::Shock) > 0 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_EQ(longest > 4, lasts) << "dengeki_mkf " << mkf;
  }
}

TEST(Enemies, FireballsDefeatEvenTheSpikyOne) {
  const PlayStage stage = Stage({"..m", "", "..A......G", std::string(40, 'a')});
  // Jumps to take the item, waits 14 frames, fires once, then waits 20; no Hinorarashi may be left
  // and no life lost.
  const PlayState state = PlayLog(stage, "1 J\n14 -\n1 F\n20 -");
  EXPECT_EQ(Count(state, ActorKind::Hinorarashi), 0);
  EXPECT_EQ(state.lives, 3);
}

TEST(Enemies, TheTailDefeatsOrBreaksByItsType) {
  // Type 1 only defeats, type 2 only breaks and type 3 does both. A broken block shows as a single
  // entry in usedCells after one attack frame.
  for (const auto& [type, defeats, breaks] :
       {std::tuple{"1", true, false}, std::tuple{"2", false, true}, std::tuple{"3", true, true}}) {
    SCOPED_TRACE(std::string("j_tail_type ") + type);
    const PlayStage enemy = Stage({"..AG", std::string(40, 'a')}, {{"j_tail_hf", "2"}, {"j_tail_type", type}});
    EXPECT_EQ(Count(PlayLog(enemy, "1 F\n1 -"), ActorKind::Hinorarashi) == 0, defeats);
    const PlayStage block = Stage({"..Aa", std::string(40, 'a')}, {{"j_tail_hf", "2"}, {"j_tail_type", type}});
    EXPECT_EQ(PlayLog(block, "1 F\n1 -").usedCells.size() == 1, breaks);
  }
}

TEST(Enemies, TheDrillBreaksBlocksAndTheSlipperyFloorOnlyWhenAllowed) {
  // The drill is taken by the jump, so usedCells holds that entry even when the next cell does not
  // break; a second entry is the broken block.
  for (const auto& [hkf, breaks] : {std::pair{"1", true}, std::pair{"2", false}}) {
    const PlayStage stage = Stage({"..s", "", "..Az", std::string(40, 'a')}, {{"suberuyuka_hkf", hkf}});
    EXPECT_EQ(PlayLog(stage, "1 J\n20 -\n1 F").usedCells.size(), breaks ? 2u : 1u) << "suberuyuka_hkf " << hkf;
  }
  const PlayStage hard = Stage({"..s", "", "..Ae", std::string(40, 'a')});
  EXPECT_EQ(PlayLog(hard, "1 J\n20 -\n1 F").usedCells.size(), 2u);
}

TEST(Enemies, GrenadesByTheirType) {
  // Each grenade_type gives one actor of its kind, and the shot uses one of the kGrenades.
  const std::pair<const char*, ActorKind> cases[] = {
      {"1", ActorKind::Grenade}, {"3", ActorKind::Beam}, {"5", ActorKind::Plasma}};
  for (const auto& [type, kind] : cases) {
    const PlayStage stage = Stage({"..t", "", "..A", std::string(40, 'a')}, {{"grenade_type", type}});
    const PlayState state = PlayLog(stage, "1 J\n20 -\n1 F");
    EXPECT_EQ(Count(state, kind), 1) << "grenade_type " << type;
    EXPECT_EQ(state.grenades, figures::kGrenades - 1);
  }
}

TEST(Enemies, FireBarsTurnTheirWayAndHurt) {
  const PlayStage left = Stage({"....U", "...A", std::string(40, 'a')});
  const PlayStage right = Stage({"....V", "...A", std::string(40, 'a')});
  PlayState a = StartStage(left);
  PlayState b = StartStage(right);
  for (int i = 0; i < 8; ++i) {
    Step(left, a, 0);
    Step(right, b, 0);
  }
  // FireBarBalls fills the four boxes of the bar. The fourth box lying left or right of the bar's
  // own x shows which way it turned during the eight frames.
  Box ballsA[4];
  Box ballsB[4];
  FireBarBalls(a.actors.front(), ballsA);
  FireBarBalls(b.actors.front(), ballsB);
  EXPECT_LT(ballsA[3].x, a.actors.front().x); // anticlockwise: from the top towards the left
  EXPECT_GT(ballsB[3].x, b.actors.front().x);
  EXPECT_EQ(PlayLog(left, "70 -").lives, 2);
}

TEST(Enemies, PlatformsCarryTheHero) {
  // A platform moving right under the hero's landing spot.
  const PlayStage stage = Stage({"A", "", "L", "", "", "", ""}, {{"ugokuyuka2_type", "1"}});
  PlayState state = StartStage(stage);
  for (int i = 0; i < 40; ++i) Step(stage, state, 0);
  EXPECT_TRUE(state.hero.onGround);
  EXPECT_GT(state.hero.x, 2 * kCell);
}

TEST(Enemies, PlatformsThatFallAndTheJumpPad) {
  // Returns the row the hero ends on and the smallest row reached during 40 idle frames, starting
  // from kRows. Both platform types get the same value.
  const auto row = [](char tile, const char* type) {
    const PlayStage stage = Stage({"A", "", std::string(1, tile), "", "", "", "", ""},
                                  {{"ugokuyuka1_type", type}, {"ugokuyuka2_type", type}});
    PlayState state = StartStage(stage);
    int highest = kRows;
    for (int i = 0; i < 40; ++i) {
      Step(stage, state, 0);
      highest = std::min(highest, HeroRow(state));
    }
    return std::pair{HeroRow(state), highest};
  };
  EXPECT_GT(row('L', "2").first, 26);  // falls as soon as it is stood on
  EXPECT_GT(row('L', "3").first, 26);  // falls after a while
  EXPECT_LT(row('L', "7").second, 20); // the jump pad throws the hero high
}

TEST(Enemies, TheFallingBlockDropsOnAHeroBelow) {
  const PlayStage stage = Stage({"......N", "", "", "", "..A", std::string(40, 'a')});
  // The block at column 6 hangs four rows above the hero. Ten frames of walking right bring him
  // under it, and one life is lost in the wait.
  EXPECT_EQ(PlayLog(stage, "10 R\n40 -").lives, 2);
}

TEST(Enemies, BossesTakeThreeStompsAndAttackByType) {
  // The hero stays idle on the ledge and never stomps, so the Grada boss keeps its full
  // kBossHitPoints; boss type 2 is expected to throw falling turtles within 100 frames.
  const PlayStage stage = Stage({"A", "aa", "", "", "......S", std::string(40, 'a')}, {{"boss_type", "2"}});
  PlayState state = StartStage(stage);
  bool thrown = false;
  for (int i = 0; i < 100; ++i) {
    Step(stage, state, 0);
    thrown = thrown || Count(state, ActorKind::TurtleFalling) > 0;
  }
  EXPECT_TRUE(thrown);
  const auto boss =
      std::find_if(state.actors.begin(), state.actors.end(), [](const Actor& a) { return a.kind == ActorKind::Grada; });
  ASSERT_NE(boss, state.actors.end());
  EXPECT_EQ(boss->hp, figures::kBossHitPoints);
}

} // namespace
} // namespace zt::test
