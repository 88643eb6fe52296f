#pragma once
// What the player's views draw: the character of each cell as play has left
// it, and the picture each actor wears.

#include "play/core/PlayStage.h"
#include "play/core/PlayState.h"

namespace zt::play {

// The character a used ?-block is drawn as.
inline constexpr char kUsedBlock = '#';

// The cell's character as play has left it: "." for a taken coin or a broken
// block, kUsedBlock for a used ?-block.
char TileAsPlayed(const PlayStage& stage, const PlayState& state, int x, int y);

// The map character whose picture an actor wears, and where the picture's
// top-left corner goes (pixels, before the tile's own draw offset); tile 0
// for the actors drawn otherwise (shots and fire bars).
struct ActorPicture {
  char tile = 0;
  int x = 0;
  int y = 0;
};
ActorPicture PictureOf(const Actor& actor);

// True for the map characters that stand for an actor, drawn as the actor.
bool DrawnAsActor(char tile);

} // namespace zt::play
