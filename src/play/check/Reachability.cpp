#include "play/check/Reachability.h"

#include "play/core/TileKinds.h"

#include <deque>

namespace zt::play {
namespace {

// The tiles that can lift the hero higher than a jump: something to stomp,
// a platform, the jump pad, the jet, or a boss.
bool LiftsTheHero(char tile) {
  return (TileKindOf(tile) == TileKind::Actor && tile != 'N' && tile != 'W' && tile != 'X' && tile != 'G') ||
         tile == 'p';
}

} // namespace

Reachability::Reachability(const PlayStage& stage) : stage_(stage) {
  bool drill = false;
  bool breaksFirstBlock = stage.rules.tailFromStart && stage.rules.TailBreaksBlocks();
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const char tile = stage.Tile(x, y);
      if (LiftsTheHero(tile)) rise_ = kUnbounded;
      if (tile == '8') stars_.push_back({x, y});
      if (tile == 's') drill = true;
      if (tile == 'q' || tile == 't' || (tile == 'r' && stage.rules.TailBreaksBlocks())) breaksFirstBlock = true;
    }
  }
  if (drill) passable_ = kBlock1 | kHardBlock | kSlippery;
  else if (breaksFirstBlock) passable_ = kBlock1;
  warps_ = stage.rules.warpPipes;
  SearchForward();
  SearchBackward();
}

bool Reachability::Open(int x, int y) const {
  if (x < 0 || x >= kColumns || y < -kRowsAbove || y > kLastRow) return false;
  const std::uint16_t flags = stage_.Flags(x, y);
  return !(flags & kSolid) || (flags & passable_);
}

// Standing on the cell below, or on the edge of a block beside it when the
// box can reach over that block (a wall beside the hero is no floor).
bool Reachability::Supported(int x, int y) const {
  if (stage_.Flags(x, y) & kWater) return true;
  if (stage_.Flags(x, y + 1) & kSolid) return true;
  for (const int dx : {-1, 1})
    if ((stage_.Flags(x + dx, y + 1) & kSolid) && Open(x + dx, y)) return true;
  return false;
}

// The hero's box (under a cell wide, under a cell high) touches the star
// from a feet cell beside it or under it.
bool Reachability::Goal(int x, int y) const {
  for (const Cell& star : stars_)
    if (x >= star.x - 1 && x <= star.x + 1 && (y == star.y || y == star.y + 1)) return true;
  return false;
}

// Moves between feet cells: sideways keeps the rise left, up spends it, down
// ends it; standing on something, or being in water, renews it.
template <typename Visit>
void Reachability::ForEachMove(int x, int y, int rise, Visit visit) const {
  const int left = Supported(x, y) ? rise_ : rise;
  if (Open(x - 1, y)) visit(x - 1, y, left);
  if (Open(x + 1, y)) visit(x + 1, y, left);
  if (left > 0 && Open(x, y - 1)) visit(x, y - 1, rise_ == kUnbounded ? rise_ : left - 1);
  if (Open(x, y + 1)) visit(x, y + 1, rise_ == kUnbounded ? rise_ : 0);
  if (warps_ && y >= 0 && y < kLastRow) {
    if (const auto pipe = stage_.PipeAt(x, y + 1)) {
      if (const auto target = stage_.WarpTarget(*pipe)) {
        for (int dx = 0; dx <= 1; ++dx)
          if (Open(target->x + dx, target->y - 1)) visit(target->x + dx, target->y - 1, rise_);
      }
    }
  }
}

void Reachability::SearchForward() {
  seen_.assign(static_cast<std::size_t>(kColumns * kHeight * (rise_ + 1)), 0);
  std::deque<int> queue;
  const auto push = [&](int x, int y, int rise) {
    const int node = Node(x, y, rise);
    if (seen_[static_cast<std::size_t>(node)]) return;
    seen_[static_cast<std::size_t>(node)] = 1;
    queue.push_back(node);
  };
  if (Open(stage_.start.x, stage_.start.y)) push(stage_.start.x, stage_.start.y, rise_ == kUnbounded ? rise_ : 0);
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    const int rise = node % (rise_ + 1);
    const int cell = node / (rise_ + 1);
    const int x = cell % kColumns;
    const int y = cell / kColumns - kRowsAbove;
    if (Goal(x, y)) starReachable_ = true;
    ForEachMove(x, y, rise, push);
  }
}

// Steps to the star over the cells reached, breadth first from the star
// along the moves turned round (cells, not rises, for a cheap guide).
void Reachability::SearchBackward() {
  steps_.assign(static_cast<std::size_t>(kColumns * kHeight), kUnreachable);
  std::vector<std::vector<int>> into(static_cast<std::size_t>(kColumns * kHeight));
  std::deque<int> queue;
  for (int y = -kRowsAbove; y <= kLastRow; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const int from = (y + kRowsAbove) * kColumns + x;
      if (!Reachable(x, y)) continue;
      for (int rise = 0; rise <= rise_; ++rise) {
        if (!seen_[static_cast<std::size_t>(Node(x, y, rise))]) continue;
        ForEachMove(x, y, rise, [&](int tx, int ty, int) {
          into[static_cast<std::size_t>((ty + kRowsAbove) * kColumns + tx)].push_back(from);
        });
      }
      if (Goal(x, y)) {
        steps_[static_cast<std::size_t>(from)] = 0;
        queue.push_back(from);
      }
    }
  }
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (const int from : into[static_cast<std::size_t>(cell)]) {
      if (steps_[static_cast<std::size_t>(from)] != kUnreachable) continue;
      steps_[static_cast<std::size_t>(from)] = steps_[static_cast<std::size_t>(cell)] + 1;
      queue.push_back(from);
    }
  }
}

bool Reachability::Reachable(int x, int y) const {
  if (x < 0 || x >= kColumns || y < -kRowsAbove || y > kLastRow) return false;
  for (int rise = 0; rise <= rise_; ++rise)
    if (seen_[static_cast<std::size_t>(Node(x, y, rise))]) return true;
  return false;
}

int Reachability::StepsToStar(int x, int y) const {
  if (x < 0 || x >= kColumns || y < -kRowsAbove || y > kLastRow) return kUnreachable;
  return steps_[static_cast<std::size_t>((y + kRowsAbove) * kColumns + x)];
}

std::string Reachability::Reason() const {
  if (stars_.empty()) return "no star";
  if (starReachable_) return "";
  int leftmost = kColumns;
  int rightmost = -1;
  for (int y = -kRowsAbove; y <= kLastRow; ++y)
    for (int x = 0; x < kColumns; ++x)
      if (Reachable(x, y)) {
        leftmost = x < leftmost ? x : leftmost;
        rightmost = x > rightmost ? x : rightmost;
      }
  if (rightmost < 0) return "the start is inside a wall";
  const Cell star = stars_.front();
  const bool starRight = star.x > rightmost;
  const bool starLeft = star.x < leftmost;
  if (!starRight && !starLeft) {
    return "the star is walled in: the hero reaches columns " + std::to_string(leftmost) + " to " +
           std::to_string(rightmost) + " but not the star at column " + std::to_string(star.x) + ", row " +
           std::to_string(star.y);
  }
  const int wall = starRight ? rightmost + 1 : leftmost - 1;
  return std::string(JumpBound() ? "no way up the wall at column " : "no way past column ") + std::to_string(wall) +
         " (the hero reaches columns " + std::to_string(leftmost) + " to " + std::to_string(rightmost) + ")";
}

} // namespace zt::play
