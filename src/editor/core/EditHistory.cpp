/*
 * Keeps the list of steps, the number applied and the saved position. Record drops the saved
 * position when the steps it pointed past are discarded.
 */
#include "editor/core/EditHistory.h"

namespace zt {

void EditHistory::Record(DocumentEdit edit) {
  steps_.resize(position_);
  // A saved position equal to the new position stays valid, because the steps before it are kept.
  if (saved_ && *saved_ > position_) saved_.reset();
  edit.cells.shrink_to_fit();
  edit.world.shrink_to_fit();
  steps_.push_back(std::move(edit));
  ++position_;
  ++revision_;
}

const DocumentEdit* EditHistory::TakeUndo() {
  if (!CanUndo()) return nullptr;
  return &steps_[--position_];
}

const DocumentEdit* EditHistory::TakeRedo() {
  if (!CanRedo()) return nullptr;
  return &steps_[position_++];
}

void EditHistory::Clear() {
  steps_.clear();
  position_ = 0;
  saved_ = 0;
  ++revision_;
}

std::size_t EditHistory::MemoryUse() const {
  std::size_t bytes = sizeof(EditHistory);
  for (const DocumentEdit& step : steps_) bytes += step.MemoryUse();
  return bytes;
}

} // namespace zt
