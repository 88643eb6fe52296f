// One stage and one input log give the same frames every time, from a copy
// of a state as from the original; and the hashes of a few long plays are
// pinned, so that any change of the rules shows here first.

#include "PlayFixture.h"

#include <cinttypes>
#include <cstdio>

namespace zt::test {
namespace {

using namespace play;

// A stage with every kind of actor, items, water, pipes and spikes.
PageValues BusyPage() {
  std::vector<std::string> rows(kRows, std::string(180, '.'));
  const auto put = [&](int x, int y, const std::string& text) {
    rows[static_cast<std::size_t>(y)].replace(static_cast<std::size_t>(x), text.size(), text);
  };
  rows[29] = std::string(180, 'a');
  put(0, 28, "..A..9.9..B...C...D.....E....F.....G.....H....I..J...O...P...Q....R");
  put(8, 24, "klmnopqrsty");
  put(70, 28, ".....K....L.....M......N....U......V....");
  put(110, 20, "....+...-...*.../");
  put(120, 28, "44444W44X444444");
  put(140, 28, "..u.....u...5.6..S.....T...Z.......8");
  put(30, 25, "zzzzz");
  put(60, 26, "bcdefghij");
  PageValues page = StagePage(rows);
  page.Set("stage_max", "4");
  page.Set("dokan_mode", "2");
  page.Set("time_max", "300");
  return page;
}

// A long, varied log: walking, running, jumping and shooting in turn.
std::vector<Keys> LongLog(int seed, int frames) {
  std::vector<Keys> keys;
  std::uint32_t value = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
  while (static_cast<int>(keys.size()) < frames) {
    value = value * 1664525u + 1013904223u;
    const Keys choices[] = {kRight, kRight, static_cast<Keys>(kRight | kJump),   0,
                            kLeft,  kJump,  static_cast<Keys>(kRight | kAction), kDown};
    const Keys key = choices[(value >> 8) % 8];
    keys.insert(keys.end(), 1 + (value >> 20) % 12, key);
  }
  keys.resize(static_cast<std::size_t>(frames));
  return keys;
}

std::vector<std::uint64_t> Hashes(const PlayStage& stage, PlayState state, const std::vector<Keys>& keys) {
  std::vector<std::uint64_t> hashes;
  for (const Keys key : keys) {
    Step(stage, state, key);
    hashes.push_back(HashState(state));
  }
  return hashes;
}

TEST(Determinism, TheSameLogGivesTheSameFramesAndACopyCarriesOnAlike) {
  const PlayStage stage = BuildStage(BusyPage(), 1);
  const std::vector<Keys> keys = LongLog(1, 900);
  const std::vector<std::uint64_t> first = Hashes(stage, StartStage(stage), keys);
  EXPECT_EQ(Hashes(stage, StartStage(stage), keys), first);
  PlayState state = StartStage(stage);
  const std::vector<Keys> head(keys.begin(), keys.begin() + 450);
  const std::vector<Keys> tail(keys.begin() + 450, keys.end());
  for (const Keys key : head) Step(stage, state, key);
  const PlayState copy = state;
  EXPECT_EQ(Hashes(stage, copy, tail), Hashes(stage, state, tail));
  EXPECT_EQ(Hashes(stage, copy, tail), std::vector<std::uint64_t>(first.begin() + 450, first.end()));
}

TEST(Determinism, EveryPartOfTheStateCountsInTheHash) {
  const PlayStage stage = BuildStage(BusyPage(), 1);
  const PlayState base = StartStage(stage);
  const std::uint64_t hash = HashState(base);
  std::vector<PlayState> changed(6, base);
  changed[0].hero.x += 1;
  changed[1].score += 1;
  changed[2].usedCells.push_back(7);
  changed[3].actors.front().timer += 1;
  changed[4].random ^= 1;
  changed[5].jetFuel += 1;
  for (const PlayState& state : changed) EXPECT_NE(HashState(state), hash);
}

// The hashes after long plays of the busy stage. A change of the rules
// changes them: say why in the change, then pin the new values.
TEST(Determinism, PinnedHashesOfLongPlays) {
  const PlayStage stage = BuildStage(BusyPage(), 1);
  const struct {
    int seed;
    int frames;
    const char* hash;
  } cases[] = {
      {1, 900, "685fe7720f4b53aa"},
      {2, 1500, "13bb62e86d4f4d3f"},
      {3, 3000, "13760665e3d29cdf"},
  };
  for (const auto& c : cases) {
    PlayState state = StartStage(stage);
    for (const Keys key : LongLog(c.seed, c.frames)) Step(stage, state, key);
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, HashState(state));
    EXPECT_STREQ(text, c.hash) << "seed " << c.seed << " frame " << state.frame << " score " << state.score;
  }
}

} // namespace
} // namespace zt::test
