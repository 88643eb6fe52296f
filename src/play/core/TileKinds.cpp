/*
 * Sorts map characters by meaning. Lowercase letters are blocks, question blocks, slippery floor
 * and pipe mouths; digits and four symbols are water, spikes, coins, stars and messages; uppercase
 * letters from B are actors. Any other character, the start A and Y among them, counts as empty.
 */
#include "play/core/TileKinds.h"

namespace zt::play {

TileKind TileKindOf(char tile) {
  if (tile == 'a') return TileKind::Block1;
  if (tile >= 'b' && tile <= 'j') return TileKind::HardBlock;
  // y is a question block even though it falls between the pipe range and z.
  if ((tile >= 'k' && tile <= 't') || tile == 'y') return TileKind::Question;
  if (tile == 'z') return TileKind::Slippery;
  if (tile >= 'u' && tile <= 'x') return TileKind::Pipe;
  switch (tile) {
    case '4': return TileKind::Water;
    case '5':
    case '6': return TileKind::Spike;
    case '9': return TileKind::Coin;
    case '8': return TileKind::Star;
    case '+':
    case '-':
    case '*':
    case '/': return TileKind::Message;
    default: break;
  }
  // U and V are tested before the general uppercase range, so they become pivots rather than
  // actors.
  if (tile == 'U' || tile == 'V') return TileKind::FireBarPivot;
  if (tile >= 'B' && tile <= 'Z' && tile != 'Y') return TileKind::Actor;
  return TileKind::Empty;
}

// Only walking, flying or swimming enemies count. Platforms K to N, fire bars U and V and bosses
// S, T and Z are left out.
bool IsEnemyTile(char tile) {
  switch (tile) {
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'I':
    case 'J':
    case 'O':
    case 'P':
    case 'Q':
    case 'R':
    case 'W':
    case 'X': return true;
    default: return false;
  }
}

} // namespace zt::play

namespace zt::play {
int MessageNumber(char tile) {
  switch (tile) {
    case '+': return 1;
    case '-': return 2;
    case '*': return 3;
    case '/': return 4;
    default: return 0;
  }
}
} // namespace zt::play
