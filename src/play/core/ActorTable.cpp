// The size and the nature of every kind of actor.

#include "play/core/Frame.h"

namespace zt::play {

// Sizes are in pixels, 28 by 28 for any kind not listed, and are scaled by kPx into position units
// at the end; the box's corner is the actor's own x and y.
Box ActorBox(const Actor& actor) {
  Sub w = 28;
  Sub h = 28;
  switch (actor.kind) {
    case ActorKind::Platform:
      // Worked case: mode 7 gives a 32-pixel platform, mode 6 gives 64, and any other mode gives
      // 96.
      w = actor.mode == 7 ? 32 : actor.mode == 6 ? 64 : 96;
      h = 16;
      break;
    case ActorKind::Dossun:
      w = 96;
      h = 64;
      break;
    case ActorKind::FireBar:
      // An empty box overlaps nothing; a bar's balls are measured as boxes of their own by
      // FireBarBalls.
      w = 0;
      h = 0;
      break;
    case ActorKind::Grada:
    case ActorKind::Kaiol:
    case ActorKind::Senkuuza:
      w = 60;
      h = 60;
      break;
    case ActorKind::Fireball:
    case ActorKind::Grenade:
    case ActorKind::FireSpit:
      w = 12;
      h = 12;
      break;
    case ActorKind::Blast:
      w = 64;
      h = 64;
      break;
    case ActorKind::Beam:
      w = 32;
      h = 8;
      break;
    case ActorKind::Plasma:
      w = 24;
      h = 24;
      break;
    case ActorKind::TailSwing:
      w = 24;
      h = 20;
      break;
    case ActorKind::Shock:
      w = 16;
      h = 16;
      break;
    case ActorKind::Leaf:
      w = 16;
      h = 12;
      break;
    case ActorKind::WaterShot:
      w = 16;
      h = 8;
      break;
    case ActorKind::Bomb:
    case ActorKind::Bubble:
    case ActorKind::Lava:
      w = 14;
      h = 14;
      break;
    case ActorKind::WaterWave:
      w = 32;
      h = 24;
      break;
    default: break;
  }
  return {actor.x, actor.y, w * kPx, h * kPx};
}

// These tests rest on the order of ActorKind: enemies up to Kurage, bosses Grada to Senkuuza, hero
// shots Fireball to TailSwing, and enemy shots from Shock on. Reordering the enum changes all
// four.
bool IsEnemy(ActorKind kind) { return kind <= ActorKind::Kurage; }
bool IsBoss(ActorKind kind) { return kind >= ActorKind::Grada && kind <= ActorKind::Senkuuza; }
bool IsHeroShot(ActorKind kind) { return kind >= ActorKind::Fireball && kind <= ActorKind::TailSwing; }
bool IsEnemyShot(ActorKind kind) { return kind >= ActorKind::Shock; }

// The spiky one and the two that live in water cannot be stomped.
bool Stompable(ActorKind kind) {
  return IsEnemy(kind) && kind != ActorKind::Hinorarashi && kind != ActorKind::Taiking && kind != ActorKind::Kurage;
}

int TowardHero(const PlayState& state, const Actor& actor) {
  const Box box = ActorBox(actor);
  // The test compares centres, and equal centres count as right.
  return state.hero.x + kHeroWidth / 2 < box.x + box.w / 2 ? -1 : 1;
}

} // namespace zt::play
