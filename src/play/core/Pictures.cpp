/*
 * Turns play state into what the views draw. TileAsPlayed shows a cell's map character with the
 * changes play has made to it. PictureOf gives an actor the character of its picture and its pixel
 * position. DrawnAsActor tells which map characters the views leave to actors.
 */
#include "play/core/Pictures.h"

#include "play/core/Frame.h"
#include "play/core/TileKinds.h"

namespace zt::play {

char TileAsPlayed(const PlayStage& stage, const PlayState& state, int x, int y) {
  const char tile = stage.Tile(x, y);
  const std::uint16_t flags = stage.Flags(x, y);
  // Only changeable cells inside the stage can differ from the map.
  if (!(flags & kChangeable) || x < 0 || x >= kColumns || y < 0 || y >= kRows) return tile;
  if (!IsUsedCell(state, x, y)) return tile;
  return (flags & kQuestion) ? kUsedBlock : '.';
}

ActorPicture PictureOf(const Actor& actor) {
  // The enemies in the order of ActorKind, by the character they were placed as.
  static constexpr char kEnemies[] = "BCEFGHIOPQRWX";
  const Box box = ActorBox(actor);
  // The box is in sub-pixel units, so it is divided down to pixels.
  const int x = box.x / kPx;
  const int y = box.y / kPx;
  // The enemy's picture is picked by the kind's numeric value, which indexes the string directly.
  if (IsEnemy(actor.kind)) return {kEnemies[static_cast<int>(actor.kind)], x - 2, y - 4};
  switch (actor.kind) {
    // Platforms of mode 7 are drawn 16 px higher than their box.
    case ActorKind::Platform: return {(actor.flags & kVertical) ? 'K' : 'L', x, actor.mode == 7 ? y - 16 : y};
    case ActorKind::Dossun: return {'N', x + kCellPx, y};
    case ActorKind::Grada: return {'S', x - 2, y - 4 + kCellPx};
    case ActorKind::Kaiol: return {'T', x - 2, y - 4 + kCellPx};
    case ActorKind::Senkuuza: return {'Z', x - 2, y - 4 + kCellPx};
    default: return {};
  }
}

bool DrawnAsActor(char tile) { return TileKindOf(tile) == TileKind::Actor; }

} // namespace zt::play
