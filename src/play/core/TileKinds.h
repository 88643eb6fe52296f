#pragma once
// What each map character is to the player.

namespace zt::play {

enum class TileKind {
  Empty,        // "." and the background pictures 1 2 3 7 Y, and the start A
  Block1,       // a
  HardBlock,    // b to j
  Question,     // k to t and y
  Slippery,     // z
  Pipe,         // u to x: the left cell of a pipe's mouth
  FireBarPivot, // U and V: a block the bar turns around (the bar is an actor)
  Water,        // 4
  Spike,        // 5 and 6
  Coin,         // 9
  Star,         // 8
  Message,      // + - * /
  Actor,        // enemies, platforms, the falling block, fire bars, bosses
};

TileKind TileKindOf(char tile);
// The tiles that walk, fly or swim and hurt on touch (not platforms, fire bars or bosses).
bool IsEnemyTile(char tile);

} // namespace zt::play

namespace zt::play {
// 1 to 4 for the message tiles + - * /, 0 for any other.
int MessageNumber(char tile);
} // namespace zt::play
