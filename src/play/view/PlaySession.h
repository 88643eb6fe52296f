#pragma once
// One play of a stage in the editor: the core stepped frame by frame with the
// keys held, the keys and the hero's path kept for replaying, saving and
// drawing over the map. No widget: the play view drives it.

#include "play/core/InputLog.h"
#include "play/core/PageValues.h"
#include "play/core/PlayStage.h"
#include "play/core/PlayState.h"

#include <optional>
#include <vector>

namespace zt::play {

class PlaySession {
 public:
  PlaySession(PageValues page, int stage, std::optional<Cell> from);

  // Plays one frame with the keys; nothing once the stage has ended.
  void Step(Keys keys);
  // The stage from its start again, with the page as it is now.
  void Restart(PageValues page);
  bool ended() const { return state_.outcome != Outcome::Playing; }

  const PlayStage& stage() const { return stage_; }
  const PlayState& state() const { return state_; }
  // Every frame's keys since the start, as a log "play --inputs" reads.
  std::string InputLogText() const { return WriteInputLog(keys_); }
  const std::vector<Keys>& keys() const { return keys_; }
  // The centre of the hero's box after each frame, in pixels.
  const std::vector<std::pair<int, int>>& path() const { return path_; }

 private:
  int stageNumber_;
  std::optional<Cell> from_;
  PlayStage stage_;
  PlayState state_;
  std::vector<Keys> keys_;
  std::vector<std::pair<int, int>> path_;
};

} // namespace zt::play
