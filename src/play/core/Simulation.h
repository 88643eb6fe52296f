#pragma once
// One stage played frame by frame: a frame is one call of Step with the keys
// held in it. The same stage and keys give the same states in every build.

#include "play/core/PlayStage.h"
#include "play/core/PlayState.h"

#include <cstdint>

namespace zt::play {

// The state as the stage begins, with the score and lives carried in.
PlayState StartStage(const PlayStage& stage, std::int32_t score, std::int32_t lives);
// The stage's first state with the lives the page gives and no score.
PlayState StartStage(const PlayStage& stage);

// Plays one frame. A lost life starts the stage again; once the outcome is
// no longer Playing, Step changes nothing.
void Step(const PlayStage& stage, PlayState& state, Keys keys);

// A 64-bit hash of everything in the state (FNV-1a over a fixed byte order).
std::uint64_t HashState(const PlayState& state);

} // namespace zt::play
