// Where the hero meets the actors, and where the hero's shots, tail and
// barrier meet the enemies and bosses.

#include "play/core/Frame.h"

namespace zt::play {

using namespace figures;

void Explode(Frame& frame, Actor& grenade);

namespace {

constexpr int kBossUnhurtFrames = 24;

bool Defeatable(ActorKind kind) { return IsEnemy(kind) || IsBoss(kind); }

// One blow to an enemy or a boss; bosses take three.
void Strike(Frame& frame, Actor& target) {
  if (IsBoss(target.kind)) {
    if (target.phase > 0) return;
    target.phase = kBossUnhurtFrames;
    if (--target.hp <= 0) AddScore(frame.state, frame.stage.rules, kScoreBoss);
    return;
  }
  // Any other enemy falls to a single blow.
  target.hp = 0;
  AddScore(frame.state, frame.stage.rules, kScoreEnemy);
}

bool ShotHurtsBoss(const Frame& frame, ActorKind shot) {
  switch (shot) {
    case ActorKind::Fireball: return true;
    // A tail swing hurts bosses only under the same rule that lets the tail defeat enemies; every
    // other shot kind follows the grenade rule.
    case ActorKind::TailSwing: return frame.stage.rules.TailDefeatsEnemies();
    default: return frame.stage.rules.GrenadeHurtsBosses();
  }
}

void ShotMeets(Frame& frame, Actor& shot, Actor& target) {
  // A shield or a shot the rules keep from bosses leaves the boss untouched, but a fireball is
  // still used up on it.
  if (IsBoss(target.kind) && ((target.flags & kShielded) || !ShotHurtsBoss(frame, shot.kind))) {
    if (shot.kind == ActorKind::Fireball) shot.hp = 0;
    return;
  }
  Strike(frame, target);
  if (shot.kind == ActorKind::Fireball) shot.hp = 0;
  // A grenade blows up on its first hit rather than just vanishing.
  if (shot.kind == ActorKind::Grenade) Explode(frame, shot);
}

Box TailBox(const Hero& hero) {
  const Sub reachOut = 24 * kPx;
  // The reach sits beside the hero on the side it faces, starting 4 px below its top.
  return {hero.facing > 0 ? hero.x + kHeroWidth : hero.x - reachOut, hero.y + 4 * kPx, reachOut, 20 * kPx};
}

void SwingTail(Frame& frame) {
  PlayState& state = frame.state;
  const Rules& rules = frame.stage.rules;
  const Box tail = TailBox(state.hero);
  // Blocks break only on swing frame 6, so one swing breaks them once rather than on every frame
  // of the swing.
  if (state.swing == 6 && rules.TailBreaksBlocks()) {
    for (int x = CellOf(tail.x); x <= CellOf(tail.x + tail.w - 1); ++x)
      for (int y = CellOf(tail.y); y <= CellOf(tail.y + tail.h - 1); ++y)
        if (frame.Flags(x, y) & kBlock1) frame.UseCell(x, y);
  }
  if (!rules.TailDefeatsEnemies()) return;
  // A temporary actor stands in for the tail so that ShotMeets can treat it like any other hero
  // shot.
  Actor swing{.x = tail.x, .y = tail.y, .kind = ActorKind::TailSwing};
  for (Actor& target : state.actors)
    if (target.hp > 0 && Defeatable(target.kind) && Overlap(tail, ActorBox(target))) ShotMeets(frame, swing, target);
}

void HeroMeets(Frame& frame, Actor& actor) {
  PlayState& state = frame.state;
  Hero& hero = state.hero;
  const Box heroBox = HeroBox(hero);
  if (actor.kind == ActorKind::FireBar) {
    Box balls[4];
    FireBarBalls(actor, balls);
    for (const Box& ball : balls)
      if (Overlap(heroBox, ball)) Hurt(frame);
    return;
  }
  if (actor.kind == ActorKind::Platform || IsHeroShot(actor.kind)) return;
  const Box box = ActorBox(actor);
  if (!Overlap(heroBox, box)) return;
  // Dossun blocks and enemy shots always hurt on touch; they cannot be stomped or struck by the
  // barrier.
  if (actor.kind == ActorKind::Dossun || IsEnemyShot(actor.kind)) {
    Hurt(frame);
    return;
  }
  // A stomp needs the hero falling and its feet, as they were before this frame's move, no lower
  // than 10 px into the actor's top.
  const bool fromAbove = hero.vy >= 0 && frame.heroFeetBefore <= box.y + 10 * kPx;
  const bool canStomp = IsBoss(actor.kind) ? !(actor.flags & kShielded) : Stompable(actor.kind);
  if (fromAbove && canStomp) {
    Strike(frame, actor);
    // Holding jump during a stomp bounces 8 px a frame higher and keeps the rise going.
    hero.vy = -(frame.keys & kJump ? reach::kStompBounce + 8 * kPx : reach::kStompBounce);
    hero.rising = (frame.keys & kJump) != 0;
    return;
  }
  // Touching an enemy while the barrier is up defeats it instead of hurting the hero.
  if (state.barrier > 0) {
    Strike(frame, actor);
    return;
  }
  Hurt(frame);
}

} // namespace

void MeetActors(Frame& frame) {
  PlayState& state = frame.state;
  // The tail acts before shots and contact, so an enemy it defeats this frame no longer touches
  // the hero.
  if (state.swing > 0) SwingTail(frame);
  for (Actor& shot : state.actors) {
    if (!IsHeroShot(shot.kind) || shot.hp <= 0) continue;
    const Box shotBox = ActorBox(shot);
    for (Actor& target : state.actors)
      if (target.hp > 0 && shot.hp > 0 && Defeatable(target.kind) && Overlap(shotBox, ActorBox(target)))
        ShotMeets(frame, shot, target);
  }
  // A dying hero no longer meets actors, though its shots still land.
  if (state.dying > 0) return;
  for (Actor& actor : state.actors)
    if (actor.hp > 0) HeroMeets(frame, actor);
}

void MoveActors(Frame& frame) {
  PlayState& state = frame.state;
  // The count is taken first, so shots added during this loop do not move until the next frame.
  const std::size_t count = state.actors.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Moved as a copy: an actor that shoots adds to the list it lives in.
    Actor actor = state.actors[i];
    if (actor.hp <= 0) continue;
    if (IsEnemy(actor.kind)) MoveEnemy(frame, actor);
    else if (IsBoss(actor.kind)) MoveBoss(frame, actor);
    else if (IsHeroShot(actor.kind) || IsEnemyShot(actor.kind)) MoveShot(frame, actor);
    else MoveObstacle(frame, actor);
    state.actors[i] = actor;
  }
}

} // namespace zt::play
