#pragma once
// Small stages drawn as text for the player's tests: the rows given end at
// the bottom row of stage 1, the rest is empty.

#include "play/core/InputLog.h"
#include "play/core/PageValues.h"
#include "play/core/PlayStage.h"
#include "play/core/Simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::test {

inline play::PageValues StagePage(const std::vector<std::string>& rows, int stage = 1) {
  play::PageValues page;
  const int top = play::kRows - static_cast<int>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string row = rows[i];
    row.resize(180, '.');
    for (int part = 0; part < 3; ++part)
      page.Set("map" + std::to_string(part) + "-" + std::to_string(top + static_cast<int>(i)) +
                   play::MapRowSuffix(stage),
               row.substr(static_cast<std::size_t>(part) * 60, 60));
  }
  return page;
}

inline std::vector<play::Keys> Frames(std::string_view log) {
  const play::InputLogResult parsed = play::ParseInputLog(log);
  EXPECT_EQ(parsed.badLine, 0) << parsed.error;
  return parsed.log.Expand();
}

// Plays the frames (or until the outcome) and returns the last state.
inline play::PlayState PlayFrames(const play::PlayStage& stage, const std::vector<play::Keys>& frames) {
  play::PlayState state = play::StartStage(stage);
  for (const play::Keys keys : frames) {
    if (state.outcome != play::Outcome::Playing) break;
    play::Step(stage, state, keys);
  }
  return state;
}

inline play::PlayState PlayLog(const play::PlayStage& stage, std::string_view log) {
  return PlayFrames(stage, Frames(log));
}

// The cell of the hero's feet.
inline int HeroColumn(const play::PlayState& state) { return play::CellOf(state.hero.x + play::kHeroWidth / 2); }
inline int HeroRow(const play::PlayState& state) { return play::CellOf(state.hero.y + play::kHeroHeight - 1); }

} // namespace zt::test
