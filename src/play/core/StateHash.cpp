// The state's hash: every field fed in a fixed order as little-endian bytes,
// so that native and WebAssembly builds agree whatever their struct padding.

#include "play/core/Simulation.h"

namespace zt::play {
namespace {

// This is 64-bit FNV-1a fed one byte at a time, lowest byte first.
class Fnv1a {
 public:
  void Add(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  // Only the low 4 bytes count, so a negative value hashes as its 32-bit two's-complement bytes.
  void Add32(std::int64_t value) { Add(static_cast<std::uint64_t>(value), 4); }
  void Add8(std::uint64_t value) { Add(value, 1); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddHero(Fnv1a& h, const Hero& hero) {
  for (const Sub value : {hero.x, hero.y, hero.vx, hero.vy}) h.Add32(value);
  h.Add8(static_cast<std::uint8_t>(hero.facing));
  // The five flags share one byte, one bit each, so their order in the bit positions is part of
  // the hash.
  h.Add8(static_cast<std::uint64_t>(hero.onGround) | static_cast<std::uint64_t>(hero.running) << 1 |
         static_cast<std::uint64_t>(hero.inWater) << 2 | static_cast<std::uint64_t>(hero.rising) << 3 |
         static_cast<std::uint64_t>(hero.jetting) << 4);
  h.Add(hero.riding, 2);
}

// Every field goes in a fixed order. Reordering or adding one changes every hash, and native and
// WebAssembly builds then no longer agree with earlier results.
void AddActor(Fnv1a& h, const Actor& actor) {
  for (const std::int32_t value :
       {actor.x, actor.y, actor.vx, actor.vy, actor.homeX, actor.homeY, actor.timer, actor.phase})
    h.Add32(value);
  h.Add(actor.id, 2);
  h.Add8(static_cast<std::uint8_t>(actor.kind));
  h.Add8(actor.mode);
  h.Add8(static_cast<std::uint8_t>(actor.hp));
  h.Add8(actor.flags);
}

} // namespace

std::uint64_t HashState(const PlayState& state) {
  Fnv1a h;
  h.Add32(static_cast<std::int64_t>(state.frame));
  h.Add8(static_cast<std::uint8_t>(state.outcome));
  h.Add8(state.link);
  h.Add8(state.message);
  h.Add8(state.livesGiven);
  for (const std::int32_t value : {state.score, state.lives, state.time, state.timeTick}) h.Add32(value);
  h.Add(state.random, 4);
  h.Add32(state.viewX);
  h.Add32(state.viewY);
  AddHero(h, state.hero);
  h.Add8(static_cast<std::uint8_t>(state.weapon));
  for (const std::int32_t value :
       {state.grenades, state.jetFuel, state.barrier, state.unhurt, state.dying, state.swing})
    h.Add32(value);
  h.Add8(static_cast<std::uint64_t>(state.helmet) | static_cast<std::uint64_t>(state.fire) << 1 |
         static_cast<std::uint64_t>(state.tail) << 2 | static_cast<std::uint64_t>(state.drill) << 3);
  h.Add8(state.lastKeys);
  h.Add8(state.tapKey);
  h.Add(state.tapFrame, 4);
  h.Add(state.nextId, 2);
  h.Add32(state.spawnCursor);
  // Each list's length goes in before its items, so states whose lists split the same bytes
  // differently still hash apart.
  h.Add32(static_cast<std::int64_t>(state.usedCells.size()));
  for (const std::uint16_t cell : state.usedCells) h.Add(cell, 2);
  h.Add32(static_cast<std::int64_t>(state.actors.size()));
  // Actors are hashed in vector order, so the same actors in a different order give a different
  // hash.
  for (const Actor& actor : state.actors) AddActor(h, actor);
  return h.value();
}

} // namespace zt::play
