// The player's core as a WebAssembly module: plain C functions over one
// play session, for the page's script to feed with the page's PARAM values
// and keys and to read back what it draws. The session lives here, in the
// module's glue; the core itself keeps no state of its own.

#include "document/TileCatalogue.h"
#include "play/core/Frame.h"
#include "play/core/PageKind.h"
#include "play/core/Pictures.h"
#include "play/core/Simulation.h"

#include <optional>
#include <vector>

namespace {

using namespace zt::play;

struct Session {
  PageValues page;
  std::vector<int> stages;
  std::optional<PlayStage> stage;
  PlayState state;
  std::uint64_t hash = 0; // of the state, as zp_hash_low computed it last
};

Session& TheSession() {
  static Session session;
  return session;
}

int Pixels(Sub value) { return value / kPx; }

// Fields of zp_get, in this order.
enum class Field {
  Frame,
  Outcome,
  Link,
  Message,
  Score,
  Lives,
  Time,
  ViewX,
  ViewY,
  HeroX,
  HeroY,
  Facing,
  Dying,
  JetFuel,
  Grenades,
  Barrier,
  Unhurt,
  Weapon,
  Helmet,
  StageNumber,
  TimeLimit,
  Running,
};

// Fields of zp_actor, in this order.
enum class ActorField { Kind, X, Y, Width, Height, Mode, Phase, Hp, Flags, PictureTile, PictureX, PictureY };

} // namespace

extern "C" {

void zp_clear() { TheSession() = Session(); }

void zp_set(const char* name, const char* value) { TheSession().page.Set(name, value); }

int zp_stage_count() {
  Session& session = TheSession();
  session.stages = PlayedStages(session.page);
  return static_cast<int>(session.stages.size());
}

int zp_stage_at(int index) {
  const Session& session = TheSession();
  return index >= 0 && index < static_cast<int>(session.stages.size()) ? session.stages[static_cast<std::size_t>(index)]
                                                                       : 0;
}

int zp_int(const char* name, int fallback) { return TheSession().page.Int(name, fallback); }

// Starts stage 1 to 4; lives below 1 take the page's; fromX below 0 starts at "A".
void zp_start(int stage, int score, int lives, int fromX, int fromY) {
  Session& session = TheSession();
  std::optional<Cell> from;
  if (fromX >= 0 && fromX < kColumns && fromY >= 0 && fromY < kRows) from = Cell{fromX, fromY};
  session.stage.emplace(BuildStage(session.page, stage, from));
  session.state = lives >= 1 ? StartStage(*session.stage, score, lives) : StartStage(*session.stage);
}

int zp_step(int keys) {
  Session& session = TheSession();
  if (!session.stage) return -1;
  Step(*session.stage, session.state, static_cast<Keys>(keys));
  return static_cast<int>(session.state.outcome);
}

// The state's hash in two halves, without text formatting on every frame:
// zp_hash_low computes it and gives the low 32 bits, zp_hash_high the rest.
unsigned zp_hash_low() {
  Session& session = TheSession();
  session.hash = HashState(session.state);
  return static_cast<unsigned>(session.hash & 0xffffffffu);
}

unsigned zp_hash_high() { return static_cast<unsigned>(TheSession().hash >> 32); }

// Plays up to `count` frames of keys from the session's state, stopping at
// the stage's outcome, and writes each frame's hash as two 32-bit halves
// (low, high) into `hashes`; returns the frames played. One call for a whole
// replay, so that replays cost what the core costs.
int zp_replay(const unsigned char* keys, int count, unsigned* hashes) {
  Session& session = TheSession();
  if (!session.stage) return 0;
  int played = 0;
  while (played < count && session.state.outcome == Outcome::Playing) {
    Step(*session.stage, session.state, static_cast<Keys>(keys[played]));
    const std::uint64_t hash = HashState(session.state);
    hashes[2 * played] = static_cast<unsigned>(hash & 0xffffffffu);
    hashes[2 * played + 1] = static_cast<unsigned>(hash >> 32);
    ++played;
  }
  return played;
}

int zp_get(int field) {
  const Session& session = TheSession();
  const PlayState& s = session.state;
  switch (static_cast<Field>(field)) {
    case Field::Frame: return static_cast<int>(s.frame);
    case Field::Outcome: return static_cast<int>(s.outcome);
    case Field::Link: return s.link;
    case Field::Message: return s.message;
    case Field::Score: return s.score;
    case Field::Lives: return s.lives;
    case Field::Time: return s.time;
    case Field::ViewX: return Pixels(s.viewX);
    case Field::ViewY: return Pixels(s.viewY);
    case Field::HeroX: return Pixels(s.hero.x);
    case Field::HeroY: return Pixels(s.hero.y);
    case Field::Facing: return s.hero.facing;
    case Field::Dying: return s.dying;
    case Field::JetFuel: return s.jetFuel;
    case Field::Grenades: return s.grenades;
    case Field::Barrier: return s.barrier;
    case Field::Unhurt: return s.unhurt;
    case Field::Weapon: return static_cast<int>(s.weapon);
    case Field::Helmet: return s.helmet ? 1 : 0;
    case Field::StageNumber: return session.stage ? session.stage->rules.stage : 0;
    case Field::TimeLimit: return session.stage ? session.stage->rules.timeMax : 0;
    case Field::Running: return s.hero.running ? 1 : 0;
  }
  return 0;
}

int zp_actor_count() { return static_cast<int>(TheSession().state.actors.size()); }

int zp_actor(int index, int field) {
  const auto& actors = TheSession().state.actors;
  if (index < 0 || index >= static_cast<int>(actors.size())) return 0;
  const Actor& actor = actors[static_cast<std::size_t>(index)];
  const Box box = ActorBox(actor);
  switch (static_cast<ActorField>(field)) {
    case ActorField::Kind: return static_cast<int>(actor.kind);
    case ActorField::X: return Pixels(box.x);
    case ActorField::Y: return Pixels(box.y);
    case ActorField::Width: return Pixels(box.w);
    case ActorField::Height: return Pixels(box.h);
    case ActorField::Mode: return actor.mode;
    case ActorField::Phase: return actor.phase;
    case ActorField::Hp: return actor.hp;
    case ActorField::Flags: return actor.flags;
    case ActorField::PictureTile: return PictureOf(actor).tile;
    case ActorField::PictureX: return PictureOf(actor).x;
    case ActorField::PictureY: return PictureOf(actor).y;
  }
  return 0;
}

// One of the four balls of a fire bar: 0 x, 1 y (pixels, top-left), 2 size.
int zp_firebar_ball(int index, int ball, int field) {
  const auto& actors = TheSession().state.actors;
  if (index < 0 || index >= static_cast<int>(actors.size()) || ball < 0 || ball > 3) return 0;
  Box balls[4];
  FireBarBalls(actors[static_cast<std::size_t>(index)], balls);
  const Box& b = balls[ball];
  return field == 0 ? Pixels(b.x) : field == 1 ? Pixels(b.y) : Pixels(b.w);
}

// The character of a cell as play has left it: "." for a taken coin or a
// broken block, "#" for a used ?-block.
int zp_tile(int x, int y) {
  const Session& session = TheSession();
  return session.stage ? TileAsPlayed(*session.stage, session.state, x, y) : '.';
}

// The picture of a map character in the pattern image: 0 x, 1 y, 2 width,
// 3 height (pixels), 4 and 5 the draw offset in cells.
int zp_picture(int character, int field) {
  const Session& session = TheSession();
  const zt::TileCode code = zt::TileCodeFromChar(static_cast<char>(character));
  zt::PlatformLook look;
  for (int i = 0; i < 3; ++i) look.types[i] = session.stage ? session.stage->rules.platformType[i] : 1;
  const zt::PatternCell cell = zt::TilePatternCell(code, look);
  const zt::CellOffset offset = zt::TileDrawOffset(code);
  const int values[] = {cell.x, cell.y, cell.width, cell.height, offset.dx, offset.dy};
  return field >= 0 && field < 6 ? values[field] : 0;
}

} // extern "C"
