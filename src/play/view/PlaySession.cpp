/*
 * Wraps one play of a stage: Step runs one core frame and records its keys and the hero's
 * position, while Restart rebuilds everything from the page and empties both records.
 */
#include "play/view/PlaySession.h"

#include "play/core/Rules.h"
#include "play/core/Simulation.h"

namespace zt::play {

PlaySession::PlaySession(PageValues page, int stage, std::optional<Cell> from)
    : stageNumber_(stage), from_(from), stage_(BuildStage(page, stage, from)), state_(StartStage(stage_)) {}

void PlaySession::Step(Keys keys) {
  if (ended()) return;
  play::Step(stage_, state_, keys);
  keys_.push_back(keys);
  // The box centre in sub-pixels is divided by kPx, giving one entry per played frame to match
  // keys_.
  path_.emplace_back((state_.hero.x + kHeroWidth / 2) / kPx, (state_.hero.y + kHeroHeight / 2) / kPx);
}

void PlaySession::Restart(PageValues page) {
  stage_ = BuildStage(page, stageNumber_, from_);
  state_ = StartStage(stage_);
  keys_.clear();
  path_.clear();
}

} // namespace zt::play
