/*
 * Looks for key input that clears a stage, by best-first search over simulated play states. Each
 * node applies one of fourteen four-frame key patterns to a copy of its parent's state through
 * Step. A node's priority is the frames spent so far plus a guide cost from
 * Reachability::StepsToStar. States are deduplicated by a coarse hash, so near-identical states
 * are expanded once. A state is held only until its node is expanded; the search ends on a clear,
 * on the time limit, on cancellation, on the memory limit, or when no node is left.
 */
#include "play/check/RouteSearch.h"

#include "play/core/Simulation.h"

#include <array>
#include <memory>
#include <queue>
#include <unordered_set>

namespace zt::play {
namespace {

// Every move holds its keys for this many frames, so a route grows in steps of four frames.
constexpr int kMoveFrames = 4;
constexpr int kFramesPerStep =
    6; // the guide's cost of one cell: above the running time, so the search leans on the guide

// One key pattern: a direction, whether to start running, whether jump is held, and one extra key.
struct Move {
  Keys direction; // kLeft, kRight or 0
  bool run;
  bool jump;
  Keys other; // kDown or kAction
};

// Children are created in this order, so on equal priority the earlier move here is expanded
// first.
constexpr std::array<Move, 14> kMoves = {{
    {kRight, true, false, 0},
    {kRight, true, true, 0},
    {kRight, false, false, 0},
    {kRight, false, true, 0},
    {0, false, false, 0},
    {0, false, true, 0},
    {kLeft, false, false, 0},
    {kLeft, false, true, 0},
    {kLeft, true, false, 0},
    {kLeft, true, true, 0},
    {0, false, false, kDown},
    {0, false, false, kAction},
    {kRight, false, false, kAction},
    {kLeft, false, false, kAction},
}};

// The keys of a move's frames. A jump on the ground needs a fresh press; a
// run not yet running needs a double press.
std::array<Keys, kMoveFrames> FramesOf(const Move& move, const PlayState& state) {
  std::array<Keys, kMoveFrames> frames{};
  const Hero& hero = state.hero;
  const Keys held = state.lastKeys;
  for (Keys& keys : frames) keys = static_cast<Keys>(move.direction | (move.jump ? kJump : 0) | move.other);
  const bool standing = hero.onGround || hero.inWater;
  // A jump already held would not start a new one, so frame 0 releases it: the frames are then no
  // jump, jump, jump, jump.
  if (move.jump && standing && (held & kJump)) frames[0] &= static_cast<Keys>(~kJump);
  const bool runningThatWay = hero.running && (held & move.direction);
  // Held already: the direction is dropped in frame 0 and pressed again in frames 1 to 3. Not
  // held: pressed in frame 0, released in frame 1, pressed in frames 2 and 3. Either way this
  // makes a double press.
  if (move.run && !runningThatWay) {
    if (held & move.direction) {
      frames[0] &= static_cast<Keys>(~move.direction);
    } else {
      frames[1] &= static_cast<Keys>(~move.direction);
    }
  }
  // Like jump, a held action key is released for one frame so the move presses it afresh.
  if (move.other == kAction && (held & kAction)) frames[0] &= static_cast<Keys>(~kAction);
  return frames;
}

// Nodes are never removed, so RouteTo can follow parents; node 0 is the start and is its own
// parent.
struct Node {
  std::uint32_t parent;
  std::uint32_t frames; // from the start
  std::array<Keys, kMoveFrames> keys;
};

// On equal priority the smaller index, the node made earlier, comes first, which fixes the order
// of ties.
struct Open {
  std::uint32_t priority;
  std::uint32_t node;
  bool operator>(const Open& other) const {
    return priority != other.priority ? priority > other.priority : node > other.node;
  }
};

// Hash combining in the manner of boost::hash_combine.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash;
}

// These actor kinds change with time, which is why CoarseKey then mixes in the frame.
bool HasMovingParts(const PlayState& state) {
  for (const Actor& actor : state.actors)
    if (actor.kind == ActorKind::Platform || actor.kind == ActorKind::FireBar || actor.kind == ActorKind::Dossun ||
        actor.kind == ActorKind::Grada || actor.kind == ActorKind::Kaiol || actor.kind == ActorKind::Senkuuza)
      return true;
  return false;
}

// States that differ by less than this grid count as one.
std::uint64_t CoarseKey(const PlayState& state) {
  const Hero& hero = state.hero;
  std::uint64_t key = 0;
  // Position buckets are 4 * kPx wide; velocities use 3 and 6 * kPx buckets, offset by 16 so small
  // negative buckets stay non-negative before the cast.
  key = Mix(key, static_cast<std::uint64_t>(hero.x / (4 * kPx)));
  key = Mix(key, static_cast<std::uint64_t>(hero.y / (4 * kPx)));
  key = Mix(key, static_cast<std::uint64_t>(hero.vx / (3 * kPx) + 16));
  key = Mix(key, static_cast<std::uint64_t>(hero.vy / (6 * kPx) + 16));
  key = Mix(key, static_cast<std::uint64_t>(hero.onGround | hero.running << 1 | hero.inWater << 2 | hero.rising << 3 |
                                            (hero.facing > 0) << 4 | (state.lastKeys & kJump) << 5));
  key = Mix(key, static_cast<std::uint64_t>(hero.riding));
  // Used cells and actors are only counted here, so states that differ only in which cells were
  // used share a key.
  key = Mix(key, state.usedCells.size());
  key = Mix(key, static_cast<std::uint64_t>(state.weapon) | static_cast<std::uint64_t>(state.helmet) << 4 |
                     static_cast<std::uint64_t>(state.grenades) << 8 |
                     static_cast<std::uint64_t>(state.jetFuel / 8) << 16);
  key = Mix(key, state.actors.size());
  // Buckets of eight frames that repeat every 64 frames: frames 0 to 7 and 64 to 71 both give 0.
  if (HasMovingParts(state)) key = Mix(key, (state.frame / 8) % 8);
  return key;
}

// An estimate from the struct size and the capacities of the actor and used-cell vectors.
std::size_t BytesOf(const PlayState& state) {
  return sizeof(PlayState) + state.actors.capacity() * sizeof(Actor) +
         state.usedCells.capacity() * sizeof(std::uint16_t);
}

std::vector<Keys> RouteTo(const std::vector<Node>& nodes, std::uint32_t last) {
  std::vector<Keys> route;
  // Walks parents back to node 0, whose keys are not added; inserting at the front gives the keys
  // in start-to-end order.
  for (std::uint32_t at = last; at != 0; at = nodes[at].parent)
    route.insert(route.begin(), nodes[at].keys.begin(), nodes[at].keys.end());
  return route;
}

} // namespace

SearchResult SearchRoute(const PlayStage& stage, const Reachability& reach, const PlayState& start,
                         const SearchLimits& limits, const std::atomic<bool>* cancelled) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limits.time;
  SearchResult result;
  std::vector<Node> nodes{Node{0, 0, {}}};
  std::vector<std::unique_ptr<PlayState>> states;
  states.push_back(std::make_unique<PlayState>(start));
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  // The start's key is closed at once, so no child can land in its bucket.
  std::unordered_set<std::uint64_t> closed{CoarseKey(start)};
  std::size_t bytes = BytesOf(start);
  const auto guide = [&](const PlayState& state) -> std::uint32_t {
    const Hero& hero = state.hero;
    // The guide cell lies under the middle of the hero's lowest pixel row, the hero's feet cell.
    const int steps = reach.StepsToStar(CellOf(hero.x + kHeroWidth / 2), CellOf(hero.y + kHeroHeight - 1));
    // An unreachable cell costs 1 << 24 instead of being cut, which puts such states far back in
    // the queue; 10 steps cost 60.
    return steps >= Reachability::kUnreachable ? 1u << 24 : static_cast<std::uint32_t>(steps * kFramesPerStep);
  };
  open.push({guide(start), 0});
  while (!open.empty()) {
    // The clock and the cancel flag are checked only every 64 expansions (at 0, 64, 128 and so
    // on).
    if ((result.nodes & 63) == 0 && (Clock::now() >= deadline || (cancelled && cancelled->load()))) break;
    const std::uint32_t index = open.top().node;
    open.pop();
    // An expanded state is moved out and freed; only its Node record stays.
    PlayState parent = std::move(*states[index]);
    states[index].reset();
    bytes -= BytesOf(parent);
    ++result.nodes;
    for (const Move& move : kMoves) {
      // Action moves are tried only when the hero has a weapon, fire, tail, drill or a grenade.
      if (move.other == kAction && parent.weapon == Weapon::None && !parent.fire && !parent.tail && !parent.drill &&
          parent.grenades == 0)
        continue;
      PlayState child = parent;
      const std::array<Keys, kMoveFrames> frames = FramesOf(move, parent);
      for (const Keys keys : frames) Step(stage, child, keys);
      if (child.outcome == Outcome::Clear) {
        nodes.push_back({index, nodes[index].frames + kMoveFrames, frames});
        result.route = RouteTo(nodes, static_cast<std::uint32_t>(nodes.size() - 1));
        // The stage ends in the frame the star is touched: drop the frames after it.
        result.route->resize(result.route->size() - kMoveFrames + static_cast<std::size_t>(child.frame - parent.frame));
        return result;
      }
      // Moves that lose a life, start dying or end play any other way get no node.
      if (child.outcome != Outcome::Playing || child.dying > 0 || child.lives < parent.lives) continue;
      // A child whose coarse key is already closed is dropped before it gets a node.
      if (!closed.insert(CoarseKey(child)).second) continue;
      const std::uint32_t frameCount = nodes[index].frames + kMoveFrames;
      nodes.push_back({index, frameCount, frames});
      bytes += BytesOf(child);
      open.push({frameCount + guide(child), static_cast<std::uint32_t>(nodes.size() - 1)});
      states.push_back(std::make_unique<PlayState>(std::move(child)));
    }
    // Adds the live states, the node and pointer arrays by capacity, and a flat 32 bytes per
    // closed key.
    const std::size_t total = bytes + nodes.capacity() * sizeof(Node) +
                              states.capacity() * sizeof(std::unique_ptr<PlayState>) + closed.size() * 32;
    if (total > result.peakBytes) result.peakBytes = total;
    // The check runs after a whole expansion, so the estimate can pass the limit by up to one
    // expansion's children.
    if (total > limits.memoryBytes) {
      result.outOfMemory = true;
      break;
    }
  }
  // A stop on time or cancellation leaves nodes open, so exhausted stays false then.
  result.exhausted = open.empty() && !result.outOfMemory;
  return result;
}

} // namespace zt::play
