#include "document/TileMirror.h"

#include <array>

namespace zt {
namespace {

struct MirrorPair {
  TileCode a, b;
  bool leftRight, upDown; // the mirrors that swap them
};

constexpr std::array<MirrorPair, 3> kPairs{{
    {21, 22, true, true},  // fire bar turning left, turning right
    {53, 54, true, false}, // left and right half of a cloud
    {57, 58, false, true}, // spikes pointing up, pointing down
}};

} // namespace

TileCode MirroredTile(TileCode code, Mirror mirror) {
  for (const MirrorPair& pair : kPairs) {
    if (mirror == Mirror::LeftRight ? !pair.leftRight : !pair.upDown) continue;
    if (code == pair.a) return pair.b;
    if (code == pair.b) return pair.a;
  }
  return code;
}

} // namespace zt
