// What the cells do to the hero: coins, the star, spikes, messages, pipes,
// the bottom of the stage, and the ?-blocks it bumps from below.

#include "play/core/Frame.h"
#include "play/core/TileKinds.h"

namespace zt::play {

using namespace figures;

// Each threshold grants one extra life the first time the score reaches it, and its bit in
// livesGiven stops it paying twice; a threshold of 0 or less is switched off. Example: with
// thresholds 1000 and 0, the score going from 990 to 1010 sets bit 0 and adds one life, and later
// points never add another.
void AddScore(PlayState& state, const Rules& rules, int points) {
  state.score += points;
  const int thresholds[] = {rules.score1Up1, rules.score1Up2};
  for (int i = 0; i < 2; ++i) {
    const auto bit = static_cast<std::uint8_t>(1u << i);
    if (thresholds[i] > 0 && state.score >= thresholds[i] && !(state.livesGiven & bit)) {
      state.livesGiven |= bit;
      ++state.lives;
    }
  }
}

void Die(PlayState& state) {
  // Returning here keeps a second death from restarting the dying timer and the hop.
  if (state.dying > 0) return;
  state.dying = kDyingFrames;
  state.hero.vx = 0;
  // y grows downwards (falling past kStageBottom kills), so this is a small upward hop at half the
  // jump speed.
  state.hero.vy = -reach::kJumpSpeed / 2;
}

void Hurt(Frame& frame) {
  PlayState& state = frame.state;
  // A barrier, the frames after losing the helmet, or dying already all make the hero immune; a
  // helmet takes one hit in place of death.
  if (state.barrier > 0 || state.unhurt > 0 || state.dying > 0) return;
  if (state.helmet) {
    state.helmet = false;
    state.unhurt = kHurtFrames;
    return;
  }
  Die(state);
}

namespace {

// The tile character names the ?-block's content. The two coin tiles score only their coins and
// return early. Every other known content also earns kScoreItem after its break, even when it
// changed nothing ('o' without a time limit, 'y' on a one-stage page). An unknown character gives
// nothing.
void GiveContent(Frame& frame, char tile) {
  PlayState& state = frame.state;
  const Rules& rules = frame.stage.rules;
  switch (tile) {
    case 'k': AddScore(state, rules, kScoreCoin); return;
    case 'l': AddScore(state, rules, 3 * kScoreCoin); return;
    case 'm':
      state.fire = true;
      state.weapon = Weapon::Fire;
      break;
    case 'n': state.barrier = kBarrierFrames; break;
    case 'o':
      if (rules.timeMax > 0) state.time += kTimeBonus;
      break;
    case 'p': state.jetFuel += kJetFuel; break;
    case 'q': state.helmet = true; break;
    case 'r':
      state.tail = true;
      state.weapon = Weapon::Tail;
      break;
    case 's':
      state.drill = true;
      state.weapon = Weapon::Drill;
      break;
    case 't':
      state.grenades += kGrenades;
      state.weapon = Weapon::Grenade;
      break;
    case 'y':
      if (!rules.oneStagePage) ++state.lives;
      break;
    default: return;
  }
  AddScore(state, rules, kScoreItem);
}

void EnterPipe(Frame& frame) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  // hero.y + kHeroHeight is the first point below the hero, so this is the row the feet stand on.
  const int row = CellOf(hero.y + kHeroHeight);
  const auto pipe = frame.stage.PipeAt(CellOf(hero.x + kHeroWidth / 2), row);
  if (!pipe) return;
  // Without warp pipes, entering a pipe ends the stage with a Link outcome that carries the pipe's
  // number.
  if (!frame.stage.rules.warpPipes) {
    state.outcome = Outcome::Link;
    state.link = static_cast<std::uint8_t>(frame.stage.PipeNumber(*pipe));
    return;
  }
  const auto target = frame.stage.WarpTarget(*pipe);
  if (!target) return;
  // This puts the hero's middle on the right edge of the target cell, which is the middle of its
  // two-cell mouth, with the feet on the cell's top.
  hero.x = target->x * kCell + kCell - kHeroWidth / 2;
  hero.y = target->y * kCell - kHeroHeight;
  hero.vx = 0;
  hero.vy = 0;
}

} // namespace

// Only the cell flags decide. An unhit ?-block is used up and its content given, and plain Block1
// breaks only when the hero has the helmet. Any other cell is left as it is.
void HitBlockFromBelow(Frame& frame, int x, int y) {
  const std::uint16_t flags = frame.Flags(x, y);
  if (flags & kQuestion) {
    frame.UseCell(x, y);
    GiveContent(frame, frame.stage.Tile(x, y));
  } else if ((flags & kBlock1) && frame.state.helmet) {
    frame.UseCell(x, y);
  }
}

namespace {

// Coins, the star, messages and spikes under the hero's box.
void TouchTiles(Frame& frame, const Box& box) {
  PlayState& state = frame.state;
  // The -1 keeps a box that ends exactly on a cell edge from reaching into the next cell.
  const int right = CellOf(box.x + box.w - 1);
  const int bottom = CellOf(box.y + box.h - 1);
  for (int x = CellOf(box.x); x <= right; ++x) {
    for (int y = CellOf(box.y); y <= bottom; ++y) {
      const std::uint16_t flags = frame.Flags(x, y);
      if (flags & kCoin) {
        frame.UseCell(x, y);
        AddScore(state, frame.stage.rules, kScoreCoin);
      }
      if (flags & kStar) state.outcome = Outcome::Clear;
      if (flags & kMessage) state.message = static_cast<std::uint8_t>(MessageNumber(frame.stage.Tile(x, y)));
      // The points of a spike fill the middle of its cell.
      const Box spike{x * kCell + 6 * kPx, y * kCell + 6 * kPx, kCell - 12 * kPx, kCell - 12 * kPx};
      // A spike kills only when the box overlaps its inner square, 6 px in from each side, not the
      // whole cell.
      if ((flags & kSpike) && Overlap(box, spike)) Die(state);
    }
  }
}

} // namespace

void TouchCells(Frame& frame) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  const Box box = HeroBox(hero);
  // Cleared every frame, so a message shows only while the hero stays on its cell.
  state.message = 0;
  // The BoxTouches test skips the cell-by-cell walk when nothing collectable or harmful is under
  // the box.
  if (frame.BoxTouches(box, kCoin | kStar | kMessage | kSpike)) TouchTiles(frame, box);
  if (hero.onGround && (frame.pressed & kDown)) EnterPipe(frame);
  // Falling past the bottom kills even when no cell is involved.
  if (hero.y >= kStageBottom) Die(state);
}

} // namespace zt::play
