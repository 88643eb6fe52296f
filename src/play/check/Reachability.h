#pragma once
// Where the hero could possibly be, on the cell grid, if every jump reached
// the full height the rules allow and nothing ever hurt it: an
// over-approximation. A star outside it cannot be reached by any play; the
// distances inside it guide the route search.

#include "play/core/PlayStage.h"

#include <string>
#include <vector>

namespace zt::play {

class Reachability {
 public:
  // Rows above the stage the hero may jump into (the top is open).
  static constexpr int kRowsAbove = 8;
  static constexpr int kUnreachable = 1 << 30;

  explicit Reachability(const PlayStage& stage);

  // True when the hero's feet can be in the cell.
  bool Reachable(int x, int y) const;
  bool StarReachable() const { return starReachable_; }
  // Fewest cell steps from the cell to touching the star along the
  // over-approximation; kUnreachable when it cannot get there.
  int StepsToStar(int x, int y) const;
  // Why the star cannot be reached, when it cannot.
  std::string Reason() const;
  // True when nothing in the stage lets the hero rise further than a jump.
  bool JumpBound() const { return rise_ < kUnbounded; }

 private:
  static constexpr int kUnbounded = 64;
  static constexpr int kLastRow = kRows - 1;
  static constexpr int kHeight = kRows + kRowsAbove;

  int Node(int x, int y, int rise) const { return ((y + kRowsAbove) * kColumns + x) * (rise_ + 1) + rise; }
  bool Open(int x, int y) const;
  bool Supported(int x, int y) const;
  bool Goal(int x, int y) const;
  template <typename Visit>
  void ForEachMove(int x, int y, int rise, Visit visit) const;
  void SearchForward();
  void SearchBackward();

  const PlayStage& stage_;
  int rise_ = 5;               // rows a jump lifts the hero's feet above its floor
  std::uint16_t passable_ = 0; // blocks that some item in the stage can break
  bool warps_ = false;
  std::vector<Cell> stars_;
  std::vector<char> seen_; // by node
  std::vector<int> steps_; // by cell: fewest steps to the star
  bool starReachable_ = false;
};

} // namespace zt::play
