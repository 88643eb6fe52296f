// The action key: fireballs, grenades and their cannons, the tail and the
// drill, whichever the hero took last and can still use.

#include "play/core/Frame.h"

namespace zt::play {
namespace {

int CountActors(const PlayState& state, ActorKind kind) {
  int count = 0;
  for (const Actor& actor : state.actors) count += actor.kind == kind ? 1 : 0;
  return count;
}

bool Usable(const PlayState& state, Weapon weapon) {
  switch (weapon) {
    case Weapon::Fire: return state.fire;
    case Weapon::Grenade: return state.grenades > 0;
    case Weapon::Tail: return state.tail;
    case Weapon::Drill: return state.drill;
    case Weapon::None: return false;
  }
  return false;
}

Weapon Chosen(const PlayState& state) {
  if (Usable(state, state.weapon)) return state.weapon;
  for (const Weapon weapon : {Weapon::Fire, Weapon::Tail, Weapon::Drill, Weapon::Grenade})
    if (Usable(state, weapon)) return weapon;
  return Weapon::None;
}

// Where a shot leaves the hero: at its front, half-way up.
Actor& Shoot(PlayState& state, ActorKind kind, Sub speed, Sub rise) {
  const Hero& hero = state.hero;
  const Box size = ActorBox(Actor{.kind = kind});
  const Sub x = hero.facing > 0 ? hero.x + kHeroWidth : hero.x - size.w;
  Actor& shot = AddActor(state, kind, x, hero.y + kHeroHeight / 2 - size.h / 2);
  shot.vx = hero.facing * speed;
  shot.vy = rise;
  return shot;
}

void ThrowGrenade(Frame& frame) {
  PlayState& state = frame.state;
  --state.grenades;
  switch ((frame.stage.rules.grenadeType + 1) / 2) {
    case 1: Shoot(state, ActorKind::Grenade, 7 * kPx, -16 * kPx); break;
    case 2: Shoot(state, ActorKind::Beam, 16 * kPx, 0); break;
    default: Shoot(state, ActorKind::Plasma, 6 * kPx, 0).timer = 60; break;
  }
}

// Breaks the block in front of the hero, or under it while down is held.
void Drill(Frame& frame) {
  const Hero& hero = frame.state.hero;
  constexpr Sub kReach = 12 * kPx;
  int x = CellOf(hero.facing > 0 ? hero.x + kHeroWidth + kReach : hero.x - kReach);
  int y = CellOf(hero.y + kHeroHeight / 2);
  if (frame.keys & kDown) {
    x = CellOf(hero.x + kHeroWidth / 2);
    y = CellOf(hero.y + kHeroHeight);
  }
  if (frame.Flags(x, y) & (kBlock1 | kHardBlock | kSlippery)) frame.UseCell(x, y);
}

} // namespace

void UseAction(Frame& frame) {
  PlayState& state = frame.state;
  if (state.swing > 0) --state.swing;
  if (!(frame.pressed & kAction)) return;
  switch (Chosen(state)) {
    case Weapon::Fire:
      if (CountActors(state, ActorKind::Fireball) < 2) Shoot(state, ActorKind::Fireball, 10 * kPx, 0).timer = 48;
      break;
    case Weapon::Grenade: ThrowGrenade(frame); break;
    case Weapon::Tail: state.swing = 6; break;
    case Weapon::Drill: Drill(frame); break;
    case Weapon::None: break;
  }
}

} // namespace zt::play
