#pragma once
// The changing side of a play: the hero, the actors on screen, the cells used
// up, score, lives and time. Small and plain, so that copying it is cheap.

#include "play/core/Units.h"

#include <cstdint>
#include <vector>

namespace zt::play {

enum class Outcome : std::uint8_t { Playing, Clear, Lost, Link, Timeout };

enum class Weapon : std::uint8_t { None, Fire, Grenade, Tail, Drill };

enum class ActorKind : std::uint8_t {
  // enemies
  TurtleTurning, // B
  TurtleFalling, // C, D
  Pikachi,       // E
  Chikorin,      // F
  Hinorarashi,   // G
  PoppyUpDown,   // H
  PoppyStraight, // I, J
  Mariri,        // O
  Yachamo,       // P
  Mizutaro,      // Q
  Airms,         // R
  Taiking,       // W
  Kurage,        // X
  // obstacles
  Platform, // K, L, M
  Dossun,   // N
  FireBar,  // U, V
  // bosses
  Grada,    // S
  Kaiol,    // T
  Senkuuza, // Z
  // the hero's shots
  Fireball,
  Grenade,
  Blast,
  Beam,
  Plasma,
  TailSwing,
  // the enemies' shots
  Shock,
  Leaf,
  FireSpit,
  WaterShot,
  Bomb,
  Bubble,
  WaterWave,
  Lava,
};

struct Actor {
  Sub x = 0; // top-left of its box
  Sub y = 0;
  Sub vx = 0;
  Sub vy = 0;
  Sub homeX = 0; // where it started
  Sub homeY = 0;
  std::int32_t timer = 0;
  std::int32_t phase = 0; // angle, path position or attack count
  std::uint16_t id = 0;
  ActorKind kind = ActorKind::TurtleTurning;
  std::uint8_t mode = 0; // platform type, fire bar turn, boss attack, ...
  std::int8_t hp = 1;
  std::uint8_t flags = 0; // ActorFlag bits
};

enum ActorFlag : std::uint8_t {
  kOnGround = 1u << 0,
  kRidden = 1u << 1,   // the hero stood on this platform last frame
  kFalling = 1u << 2,  // a platform or block on its way down
  kShielded = 1u << 3, // a boss behind its barrier
  kVertical = 1u << 4, // a platform that moves up and down
};

struct Hero {
  Sub x = 0;
  Sub y = 0;
  Sub vx = 0;
  Sub vy = 0;
  std::int8_t facing = 1;
  bool onGround = false;
  bool running = false;
  bool inWater = false;
  bool rising = false; // a jump whose height the jump key still decides
  bool jetting = false;
  std::uint16_t riding = 0; // id of the platform stood on; 0 for none
};

struct PlayState {
  std::uint32_t frame = 0;
  Outcome outcome = Outcome::Playing;
  std::uint8_t link = 0;       // the pipe number of a Link outcome
  std::uint8_t message = 0;    // 1 to 4 while the hero touches a message
  std::uint8_t livesGiven = 0; // bits of the score lives already given
  std::int32_t score = 0;
  std::int32_t lives = 3;
  std::int32_t time = 0; // time units left, when the stage has a limit
  std::int32_t timeTick = 0;
  std::uint32_t random = 0x2545F491u;
  Sub viewX = 0;
  Sub viewY = 0;
  Hero hero;
  Weapon weapon = Weapon::None;
  std::int32_t grenades = 0;
  std::int32_t jetFuel = 0;
  std::int32_t barrier = 0; // frames left
  std::int32_t unhurt = 0;  // frames left
  std::int32_t dying = 0;   // frames left of the hero's fall
  std::int32_t swing = 0;   // frames left of a tail swing
  bool helmet = false;
  bool fire = false;
  bool tail = false;
  bool drill = false;
  Keys lastKeys = 0;
  Keys tapKey = 0; // the direction key let go last, for a double press
  std::uint32_t tapFrame = 0;
  std::uint16_t nextId = 1;
  std::int32_t spawnCursor = 0;         // next entry of the stage's spawn list
  std::vector<std::uint16_t> usedCells; // cells whose tile is used up, sorted
  std::vector<Actor> actors;
};

} // namespace zt::play
