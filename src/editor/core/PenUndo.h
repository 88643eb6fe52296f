#pragma once
// The undo of the first undo mode ("ペンの直前4マス"): the last four cells the
// pen painted, taken back one at a time, newest first, each in the stage it
// was painted in. They are read from the edit history, not kept apart: the
// pen's steps hold its cells in the order painted, and each cell taken back
// is a step of its own.

#include "editor/core/EditHistory.h"

#include <vector>

namespace zt {

inline constexpr const char* kPenStepName = "ペン";
inline constexpr const char* kPenUndoStepName = "元に戻す";
inline constexpr int kPenUndoDepth = 4;

// The pen cells that can still be taken back, newest first, at most four:
// every cell of the applied pen steps in order, the oldest dropped beyond
// four, less those already taken back.
std::vector<CellChange> PenUndoCells(const EditHistory& history);

} // namespace zt
