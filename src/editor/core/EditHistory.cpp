#include "editor/core/EditHistory.h"

namespace zt {

void EditHistory::Record(DocumentEdit edit) {
  steps_.resize(position_);
  if (saved_ && *saved_ > position_) saved_.reset();
  edit.cells.shrink_to_fit();
  edit.world.shrink_to_fit();
  steps_.push_back(std::move(edit));
  ++position_;
}

void EditHistory::Extend(const DocumentEdit& edit) {
  if (position_ == 0 || position_ != steps_.size() || saved_ == position_) {
    Record(edit);
    return;
  }
  steps_.back().Append(edit);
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
}

std::size_t EditHistory::MemoryUse() const {
  std::size_t bytes = sizeof(EditHistory);
  for (const DocumentEdit& step : steps_) bytes += step.MemoryUse();
  return bytes;
}

} // namespace zt
