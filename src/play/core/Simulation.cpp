/*
 * Plays a stage frame by frame. StartStage builds the first state: the hero stands in the start
 * cell, the view is centered on it, and the nearby actors are spawned. Step then moves the actors
 * first. Unless the hero is dying, it moves the hero, checks touched cells, uses the action key,
 * handles actor contact and counts down the timers; after that it scrolls, spawns, drops far
 * actors and counts the clock. When a dying fall ends, the state is replaced by a fresh start that
 * carries over the score, lives, frame, random value and held keys.
 */
#include "play/core/Simulation.h"

#include "play/core/Frame.h"

namespace zt::play {
namespace {

// In the forced modes the view moves 2 or 4 pixels to the right every frame.
constexpr Sub kForcedSpeed = 2 * kPx;
constexpr Sub kFastForcedSpeed = 4 * kPx;

Sub Clamp(Sub value, Sub low, Sub high) { return value < low ? low : value > high ? high : value; }

// The view follows the hero, or moves on by itself and pushes the hero along.
void Scroll(Frame& frame) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  const ScrollMode mode = frame.stage.rules.scroll;
  if (mode == ScrollMode::Free) {
    // The view is centered on the hero and clamped, so it never shows past the stage's left or
    // right end.
    state.viewX = Clamp(hero.x + kHeroWidth / 2 - kViewWidth / 2, 0, kStageRight - kViewWidth);
  } else {
    const Sub speed = mode == ScrollMode::Forced ? kForcedSpeed : kFastForcedSpeed;
    state.viewX = Clamp(state.viewX + speed, 0, kStageRight - kViewWidth);
    // The view's left edge pushes the hero only while alive. The push uses MoveBoxX, so a wall can
    // stop it part of the way.
    if (hero.x < state.viewX && state.dying == 0) {
      const Sub pushed = state.viewX - hero.x;
      Sub x = hero.x;
      MoveBoxX(frame, x, hero.y, kHeroWidth, kHeroHeight, pushed);
      hero.x = x;
      if (hero.x < state.viewX) Die(state); // caught between the edge and a wall
    }
    // In the forced modes the hero cannot walk past the view's right edge.
    if (hero.x > state.viewX + kViewWidth - kHeroWidth) hero.x = state.viewX + kViewWidth - kHeroWidth;
  }
  // Vertically the view always follows the hero, whatever the scroll mode.
  state.viewY = Clamp(hero.y + kHeroHeight / 2 - kViewHeight / 2, 0, kStageBottom - kViewHeight);
}

void CountTime(Frame& frame) {
  PlayState& state = frame.state;
  if (frame.stage.rules.timeMax <= 0) return;
  // The clock loses one unit every 14 frames; a limit of 300 units, for example, lasts 4200
  // frames.
  if (++state.timeTick < figures::kFramesPerTimeUnit) return;
  state.timeTick = 0;
  if (--state.time <= 0) {
    state.time = 0;
    state.outcome = Outcome::Timeout;
  }
}

// These timers run down only while the hero is alive, since Step skips this call during a dying
// fall.
void CountDown(PlayState& state) {
  if (state.barrier > 0) --state.barrier;
  if (state.unhurt > 0) --state.unhurt;
}

// The fall after a lost life; then the next life starts the stage again.
void PlayDying(const PlayStage& stage, PlayState& state) {
  // The fall ignores walls and floors: the hero only gains speed and drops.
  state.hero.vy += reach::kGravity;
  state.hero.y += state.hero.vy;
  if (--state.dying > 0) return;
  // A life is taken only when the fall ends. Losing the last one ends play as Lost.
  if (--state.lives <= 0) {
    state.lives = 0;
    state.outcome = Outcome::Lost;
    return;
  }
  // Copying the frame keeps the count running, livesGiven keeps score lives from being given
  // twice, and copying the random value keeps it from being reset. Keeping lastKeys stops a key
  // still held from counting as a new press.
  PlayState next = StartStage(stage, state.score, state.lives);
  next.frame = state.frame;
  next.livesGiven = state.livesGiven;
  next.random = state.random;
  next.lastKeys = state.lastKeys;
  state = std::move(next);
}

} // namespace

PlayState StartStage(const PlayStage& stage, std::int32_t score, std::int32_t lives) {
  PlayState state;
  state.score = score;
  state.lives = lives;
  state.time = stage.rules.timeMax;
  // The hero is centered across the start cell and its feet rest on the cell's floor. The offsets
  // are (512 − 320) / 2 = 96 and 512 − 448 = 64 sixteenths.
  state.hero.x = stage.start.x * kCell + (kCell - kHeroWidth) / 2;
  state.hero.y = stage.start.y * kCell + kCell - kHeroHeight;
  if (stage.rules.tailFromStart) {
    state.tail = true;
    state.weapon = Weapon::Tail;
  }
  // The view uses the same centering as free scrolling, so forced modes also begin on the hero.
  state.viewX = Clamp(state.hero.x + kHeroWidth / 2 - kViewWidth / 2, 0, kStageRight - kViewWidth);
  state.viewY = Clamp(state.hero.y + kHeroHeight / 2 - kViewHeight / 2, 0, kStageBottom - kViewHeight);
  Frame frame{stage, state};
  // The probe one pixel down moves a copy of y, so the hero stays put and only onGround learns
  // whether a floor lies beneath.
  Sub feet = state.hero.y;
  state.hero.onGround = MoveBoxY(frame, state.hero.x, feet, kHeroWidth, kHeroHeight, kPx);
  SpawnActors(frame);
  return state;
}

PlayState StartStage(const PlayStage& stage) { return StartStage(stage, 0, stage.rules.startLives); }

// Pressed keys are those held now but not in the previous frame.
void Step(const PlayStage& stage, PlayState& state, Keys keys) {
  if (state.outcome != Outcome::Playing) return;
  ++state.frame;
  Frame frame{stage, state, keys, static_cast<Keys>(keys & ~state.lastKeys)};
  // The feet height is taken before actors or the hero move this frame.
  frame.heroFeetBefore = state.hero.y + kHeroHeight;
  MoveActors(frame);
  if (state.dying > 0) {
    PlayDying(stage, state);
    // When a fall has just ended in a restart, state already holds the new start, and frame refers
    // to that same object, so the scroll, spawning and dropping below act on it.
    if (state.dying > 0 || state.outcome != Outcome::Playing) {
      state.lastKeys = keys;
      return;
    }
  } else {
    MoveHero(frame);
    TouchCells(frame);
    // Touching cells can end play (clear, link, time or loss), so action use and actor contact are
    // skipped in that case.
    if (state.outcome == Outcome::Playing) {
      UseAction(frame);
      MeetActors(frame);
    }
    CountDown(state);
  }
  Scroll(frame);
  SpawnActors(frame);
  DropFarActors(frame);
  // The clock stops once the outcome is decided.
  if (state.outcome == Outcome::Playing) CountTime(frame);
  state.lastKeys = keys;
}

} // namespace zt::play
