// The hero's movement: walking and the double press that runs, jumping,
// swimming, the jet, gravity, walls, platforms and the jump pad.

#include "play/core/Frame.h"

namespace zt::play {
namespace {

using namespace reach;

// Steps toward `target` by at most `step` without passing it. With target 0 and step 4, a value of
// 10 becomes 6 and a value of 2 becomes 0.
Sub Approach(Sub value, Sub target, Sub step) {
  if (value < target) return value + step < target ? value + step : target;
  if (value > target) return value - step > target ? value - step : target;
  return value;
}

Actor* FindActor(PlayState& state, std::uint16_t id) {
  // Id 0 stands for no actor; hero.riding holds 0 when the hero rides nothing.
  if (id == 0) return nullptr;
  for (Actor& actor : state.actors)
    if (actor.id == id) return &actor;
  return nullptr;
}

// Letting go of a direction key remembers it; pressing the same key again
// soon after starts a run, which lasts while the key is held.
void TrackRun(Frame& frame, int direction) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  for (const Keys key : {Keys{kLeft}, Keys{kRight}}) {
    const bool held = (frame.keys & key) != 0;
    const bool heldBefore = (state.lastKeys & key) != 0;
    // A release records the key and the frame.
    if (heldBefore && !held) {
      state.tapKey = key;
      state.tapFrame = state.frame;
    }
    // Each fresh press sets running afresh. Pressing the other key, or pressing the same key more
    // than kDoubleTapFrames after its release, clears it.
    if (held && !heldBefore)
      hero.running =
          state.tapKey == key && state.frame - state.tapFrame <= static_cast<std::uint32_t>(kDoubleTapFrames);
  }
  // Holding neither key, or both, also ends a run.
  if (direction == 0) hero.running = false;
}

bool OnSlipperyFloor(const Frame& frame, const Hero& hero) {
  const int row = CellOf(hero.y + kHeroHeight);
  const int column = CellOf(hero.x + kHeroWidth / 2);
  // A used 'z' cell reads as air through Flags, so only an unbroken one is slippery.
  return frame.stage.Tile(column, row) == 'z' && frame.Solid(column, row);
}

void Walk(Frame& frame) {
  Hero& hero = frame.state.hero;
  const bool left = frame.keys & kLeft;
  const bool right = frame.keys & kRight;
  const int direction = right && !left ? 1 : left && !right ? -1 : 0;
  TrackRun(frame, direction);
  if (direction != 0) hero.facing = static_cast<std::int8_t>(direction);
  // Water speed beats running, and running beats walking. Acceleration is the air rate unless the
  // hero stands on something.
  const Sub top = hero.inWater ? kWaterSpeed : hero.running ? kRunSpeed : kWalkSpeed;
  Sub accel = kAirAccel;
  if (hero.onGround) accel = OnSlipperyFloor(frame, hero) ? kSlipperyAccel : kGroundAccel;
  hero.vx = Approach(hero.vx, direction * top, accel);
}

void JumpAndFall(Frame& frame) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  const bool jumpHeld = frame.keys & kJump;
  const bool jumpPressed = frame.pressed & kJump;
  // In water each fresh press gives one stroke; holding the key adds nothing, and there is no
  // short-hop cut.
  if (hero.inWater) {
    if (jumpPressed) hero.vy = -kSwimStroke;
    hero.rising = false;
  } else if (hero.onGround && jumpPressed) {
    hero.vy = -kJumpSpeed;
    hero.rising = true;
  } else if (!hero.onGround && jumpPressed && state.jetFuel > 0) {
    hero.jetting = true;
  }
  // Letting go of jump while rising faster than kJumpCutSpeed caps the rise, which gives short
  // hops.
  if (hero.rising && !jumpHeld && hero.vy < -kJumpCutSpeed) hero.vy = -kJumpCutSpeed;
  if (hero.vy >= 0) hero.rising = false;
  if (hero.jetting && jumpHeld && state.jetFuel > 0) {
    // Thrust adds each frame but the rise is capped at kJetMaxRise.
    hero.vy = hero.vy - kJetThrust < -kJetMaxRise ? -kJetMaxRise : hero.vy - kJetThrust;
    --state.jetFuel;
  } else {
    hero.jetting = false;
    const Sub gravity = hero.inWater ? kWaterGravity : kGravity;
    const Sub maxFall = hero.inWater ? kWaterMaxFall : kMaxFall;
    hero.vy = hero.vy + gravity > maxFall ? maxFall : hero.vy + gravity;
  }
}

// Stands the hero on a platform it comes down on from above.
void LandOnPlatforms(Frame& frame, Sub feetBefore) {
  Hero& hero = frame.state.hero;
  // A rising hero passes up through platforms.
  if (hero.vy < 0) return;
  const Sub feet = hero.y + kHeroHeight;
  for (Actor& actor : frame.state.actors) {
    if (actor.kind != ActorKind::Platform && actor.kind != ActorKind::Dossun) continue;
    const Box top = ActorBox(actor);
    if (hero.x + kHeroWidth <= top.x || hero.x >= top.x + top.w) continue;
    // The feet must be at or above the top when the frame began and at or below it now, so the
    // hero lands only by crossing the top on the way down.
    if (feetBefore > top.y || feet < top.y) continue;
    hero.y = top.y - kHeroHeight;
    hero.vy = 0;
    hero.onGround = true;
    hero.riding = actor.id;
    if (actor.kind == ActorKind::Platform) actor.flags |= kRidden;
    // A mode 7 platform launches the hero at kSpringSpeed instead of holding it.
    if (actor.kind == ActorKind::Platform && actor.mode == 7) {
      hero.vy = -kSpringSpeed;
      hero.onGround = false;
      hero.riding = 0;
    }
    // Only the first platform found is landed on.
    return;
  }
}

} // namespace

void MoveHero(Frame& frame) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  // A platform carries the hero it carried last frame.
  if (Actor* platform = FindActor(state, hero.riding)) {
    MoveBoxX(frame, hero.x, hero.y, kHeroWidth, kHeroHeight, platform->vx);
    hero.y = ActorBox(*platform).y - kHeroHeight;
  }
  // Only LandOnPlatforms sets riding again, so a hero not caught this frame falls off.
  hero.riding = 0;
  // Water is tested at the centre of the body.
  hero.inWater = (frame.Flags(CellOf(hero.x + kHeroWidth / 2), CellOf(hero.y + kHeroHeight / 2)) & kWater) != 0;

  Walk(frame);
  JumpAndFall(frame);

  // Horizontal then vertical, so a wall met sideways does not stop a fall.
  if (MoveBoxX(frame, hero.x, hero.y, kHeroWidth, kHeroHeight, hero.vx)) hero.vx = 0;
  const Sub feetBefore = hero.y + kHeroHeight;
  const Sub rise = hero.vy;
  const bool blocked = MoveBoxY(frame, hero.x, hero.y, kHeroWidth, kHeroHeight, hero.vy);
  // Blocked while moving down means standing; blocked while moving up means a head bump.
  hero.onGround = blocked && rise > 0;
  if (blocked) {
    hero.vy = 0;
    hero.rising = false;
    if (rise < 0) {
      // The block above the middle of the head takes the bump, else the other one.
      const int row = CellOf(hero.y) - 1;
      int column = CellOf(hero.x + kHeroWidth / 2);
      if (!frame.Solid(column, row)) column = CellOf(hero.x + (hero.facing > 0 ? kHeroWidth - 1 : 0));
      HitBlockFromBelow(frame, column, row);
    }
  }
  // Platforms are tried only when the cells did not stop the fall.
  if (!hero.onGround) LandOnPlatforms(frame, feetBefore);
}

} // namespace zt::play
