#pragma once
// Tiles whose meaning has a direction, and the tile a mirror image turns
// each into: the tile table has both halves of a cloud, both spikes and
// both turning senses of the fire bar.

#include "document/TileCode.h"

namespace zt {

enum class Mirror { LeftRight, UpDown };

// The tile that shows `code` mirrored: the other cloud half left to right,
// the other spike upside down, the other fire bar either way (a mirror
// turns a left turn into a right one). Any other code stays as it is.
TileCode MirroredTile(TileCode code, Mirror mirror);

} // namespace zt
