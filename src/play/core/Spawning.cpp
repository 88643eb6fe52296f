// Actors appear when the view comes near their cell and go when it has left
// them far behind, so only the actors around the view are moved and copied.

#include "play/core/Frame.h"

#include <algorithm>

namespace zt::play {
namespace {

// Actors spawn once their column is within 2 cells right of the view. Others are kept from 8 cells
// behind the view to 20 ahead, and shots only within 2 cells of it.
constexpr Sub kSpawnAhead = 2 * kCell;
constexpr Sub kDropBehind = 8 * kCell;
constexpr Sub kDropAhead = 20 * kCell;
constexpr Sub kShotMargin = 2 * kCell;

// The enemy sits 2 pixels right and 4 pixels down inside its cell. A positive speed starts it
// moving left, and the timer's starting value depends on the kind.
void AddEnemy(PlayState& state, ActorKind kind, Sub x, Sub y, Sub speed, int timer) {
  Actor& actor = AddActor(state, kind, x + 2 * kPx, y + 4 * kPx);
  actor.vx = -speed;
  actor.timer = timer;
}

void AddPlatform(PlayState& state, const Rules& rules, char tile, Sub x, Sub y) {
  // K, L and M give indices 0, 1 and 2 into platformType.
  const int which = tile - 'K';
  const int type = rules.platformType[which];
  // An M tile makes two platforms 4 cells apart. Type 7 sits half a cell lower, and only K moves
  // up and down.
  const int count = tile == 'M' ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    Actor& platform = AddActor(state, ActorKind::Platform, x + i * 4 * kCell, type == 7 ? y + 16 * kPx : y);
    platform.mode = static_cast<std::uint8_t>(type);
    if (tile == 'K') platform.flags |= kVertical;
  }
}

void AddBoss(PlayState& state, ActorKind kind, Sub x, Sub y) {
  // A boss starts one cell above its tile with 3 hit points, a timer of 64 and a drift left of 1
  // pixel per frame.
  Actor& boss = AddActor(state, kind, x + 2 * kPx, y - kCell + 4 * kPx);
  boss.hp = static_cast<std::int8_t>(figures::kBossHitPoints);
  boss.timer = 64;
  boss.vx = -kPx;
}

void SpawnTile(PlayState& state, const Rules& rules, const Spawn& spawn) {
  const Sub x = spawn.x * kCell;
  const Sub y = spawn.y * kCell;
  switch (spawn.tile) {
    case 'B': AddEnemy(state, ActorKind::TurtleTurning, x, y, 2 * kPx, 0); break;
    case 'C': AddEnemy(state, ActorKind::TurtleFalling, x, y, 2 * kPx, 0); break;
    case 'D':
      // A D tile makes three turtles 36 pixels apart; J below does the same for three Poppies 40
      // pixels apart.
      for (int i = 0; i < 3; ++i) AddEnemy(state, ActorKind::TurtleFalling, x + i * 36 * kPx, y, 2 * kPx, 0);
      break;
    case 'E': AddEnemy(state, ActorKind::Pikachi, x, y, kPx, 48); break;
    case 'F': AddEnemy(state, ActorKind::Chikorin, x, y, 0, 56); break;
    case 'G': AddEnemy(state, ActorKind::Hinorarashi, x, y, 2 * kPx, 0); break;
    case 'H': AddEnemy(state, ActorKind::PoppyUpDown, x, y, 0, 0); break;
    case 'I': AddEnemy(state, ActorKind::PoppyStraight, x, y, 3 * kPx, 0); break;
    case 'J':
      for (int i = 0; i < 3; ++i) AddEnemy(state, ActorKind::PoppyStraight, x + i * 40 * kPx, y, 3 * kPx, 0);
      break;
    case 'O': AddEnemy(state, ActorKind::Mariri, x, y, kPx, 16); break;
    case 'P': AddEnemy(state, ActorKind::Yachamo, x, y, kPx, 48); break;
    case 'Q': AddEnemy(state, ActorKind::Mizutaro, x, y, 0, 40); break;
    case 'R': AddEnemy(state, ActorKind::Airms, x, y, 3 * kPx, 0); break;
    case 'W': AddEnemy(state, ActorKind::Taiking, x, y, 2 * kPx, 0); break;
    case 'X': AddEnemy(state, ActorKind::Kurage, x, y, 0, 64); break;
    case 'K':
    case 'L':
    case 'M': AddPlatform(state, rules, spawn.tile, x, y); break;
    case 'N': AddActor(state, ActorKind::Dossun, x - kCell, y); break;
    case 'U':
    // The bar's actor sits at the cell's center. U gives mode 0 and V gives mode 1.
    case 'V': AddActor(state, ActorKind::FireBar, x + kCell / 2, y + kCell / 2).mode = spawn.tile == 'U' ? 0 : 1; break;
    case 'S': AddBoss(state, ActorKind::Grada, x, y); break;
    case 'T': AddBoss(state, ActorKind::Kaiol, x, y); break;
    case 'Z': AddBoss(state, ActorKind::Senkuuza, x, y); break;
    default: break;
  }
}

} // namespace

// The returned reference lives in the actors vector, so a later AddActor may reallocate and leave
// it dangling.
Actor& AddActor(PlayState& state, ActorKind kind, Sub x, Sub y) {
  Actor& actor = state.actors.emplace_back();
  actor.kind = kind;
  actor.x = actor.homeX = x;
  actor.y = actor.homeY = y;
  actor.id = state.nextId++;
  // After 65535 the id wraps to 0 and skips to 1, since riding uses 0 for no platform.
  if (state.nextId == 0) state.nextId = 1;
  return actor;
}

// The walk stops at the first entry still too far right, so entries beyond it wait even if they
// are nearer. The cursor only moves forward, so each entry spawns once and scrolling back never
// brings an actor again.
void SpawnActors(Frame& frame) {
  PlayState& state = frame.state;
  const auto& spawns = frame.stage.spawns;
  while (state.spawnCursor < static_cast<std::int32_t>(spawns.size())) {
    const Spawn& spawn = spawns[static_cast<std::size_t>(state.spawnCursor)];
    if (spawn.x * kCell > state.viewX + kViewWidth + kSpawnAhead) break;
    SpawnTile(state, frame.stage.rules, spawn);
    ++state.spawnCursor;
  }
}

// Actors are erased when dead, when more than 2 cells below the stage, or when outside their keep
// window around the view. For shots the window is 2 cells on each side and 4 cells above the stage
// top.
void DropFarActors(Frame& frame) {
  PlayState& state = frame.state;
  const Sub left = state.viewX;
  const Sub right = state.viewX + kViewWidth;
  std::erase_if(state.actors, [&](const Actor& actor) {
    if (actor.hp <= 0) return true;
    const Box box = ActorBox(actor);
    if (box.y > kStageBottom + 2 * kCell) return true;
    if (IsHeroShot(actor.kind) || IsEnemyShot(actor.kind))
      return box.x + box.w < left - kShotMargin || box.x > right + kShotMargin || box.y + box.h < -4 * kCell;
    return box.x + box.w < left - kDropBehind || box.x > right + kDropAhead;
  });
}

} // namespace zt::play
