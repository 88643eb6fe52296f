#pragma once
// What the parts of one frame share: the stage, the state and the keys, and
// the cell queries that see the cells used up so far.

#include "play/core/PlayStage.h"
#include "play/core/PlayState.h"

#include <algorithm>

namespace zt::play {

struct Box {
  Sub x;
  Sub y;
  Sub w;
  Sub h;
};

constexpr bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// True when the cell (in the stage) has been used up: a coin taken, a
// ?-block hit, a block broken.
inline bool IsUsedCell(const PlayState& state, int x, int y) {
  const auto cell = static_cast<std::uint16_t>(PlayStage::Index(x, y));
  return std::binary_search(state.usedCells.begin(), state.usedCells.end(), cell);
}

struct Frame {
  const PlayStage& stage;
  PlayState& state;
  Keys keys = 0;
  Keys pressed = 0;       // held now and not in the frame before
  Sub heroFeetBefore = 0; // where the hero's feet were when the frame began

  // The cell's flags as play has left it: a used ?-block is a plain block,
  // a taken coin or a broken block is air.
  std::uint16_t Flags(int x, int y) const {
    const std::uint16_t flags = stage.Flags(x, y);
    if (!(flags & kChangeable) || state.usedCells.empty() || !IsUsed(x, y)) return flags;
    return (flags & kQuestion) ? std::uint16_t{kSolid} : std::uint16_t{0};
  }
  bool Solid(int x, int y) const { return (Flags(x, y) & kSolid) != 0; }
  bool IsUsed(int x, int y) const { return IsUsedCell(state, x, y); }
  void UseCell(int x, int y) {
    const auto cell = static_cast<std::uint16_t>(PlayStage::Index(x, y));
    const auto at = std::lower_bound(state.usedCells.begin(), state.usedCells.end(), cell);
    if (at == state.usedCells.end() || *at != cell) state.usedCells.insert(at, cell);
  }
  // True when any cell under the box has one of `mask`'s flags.
  bool BoxTouches(const Box& box, std::uint16_t mask) const;
  std::uint32_t Random(); // the state's generator, xorshift32
};

Box HeroBox(const Hero& hero);
Box ActorBox(const Actor& actor);

// What kind of thing an actor is.
bool IsEnemy(ActorKind kind);
bool IsBoss(ActorKind kind);
bool IsHeroShot(ActorKind kind);
bool IsEnemyShot(ActorKind kind);
bool Stompable(ActorKind kind);
// The side the hero is on, seen from the actor: -1 left, 1 right.
int TowardHero(const PlayState& state, const Actor& actor);

// The hero: keys, speeds and walls; what it touches; its actions.
void MoveHero(Frame& frame);
void TouchCells(Frame& frame);
void UseAction(Frame& frame);
void HitBlockFromBelow(Frame& frame, int x, int y);
void AddScore(PlayState& state, const Rules& rules, int points);
void Hurt(Frame& frame);
void Die(PlayState& state);

// The actors: made as the view reaches them, moved, and met.
void SpawnActors(Frame& frame);
void DropFarActors(Frame& frame);
void MoveActors(Frame& frame);
void MoveEnemy(Frame& frame, Actor& actor);
void MoveObstacle(Frame& frame, Actor& actor);
void MoveBoss(Frame& frame, Actor& actor);
void MoveShot(Frame& frame, Actor& actor);
// The four balls of a fire bar, as boxes.
void FireBarBalls(const Actor& bar, Box (&balls)[4]);
void MeetActors(Frame& frame);
Actor& AddActor(PlayState& state, ActorKind kind, Sub x, Sub y);

// Gravity on an enemy or a boss: it falls until it stands on something.
void FallAsActor(const Frame& frame, Actor& actor);

// Moves a box through the cells one axis at a time; true when a wall stopped it.
bool MoveBoxX(const Frame& frame, Sub& x, Sub y, Sub w, Sub h, Sub dx);
bool MoveBoxY(const Frame& frame, Sub x, Sub& y, Sub w, Sub h, Sub dy);

} // namespace zt::play
