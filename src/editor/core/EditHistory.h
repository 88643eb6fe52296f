#pragma once
// The undo and redo history of every edit: the steps in order and how many
// of them are applied now. Undoing and then editing drops the undone steps.
// The history also knows where the document was last saved, so that
// undoing back to that point can clear the modified mark.

#include "editor/core/DocumentEdit.h"

#include <cstddef>
#include <optional>

namespace zt {

class EditHistory {
 public:
  // A new step after the applied ones; undone steps are dropped.
  void Record(DocumentEdit edit);
  // The newest step, open to later changes of the same step (a pen stroke
  // in progress); null while steps are undone or when the document was
  // saved after it, as the saved state must stay where it was.
  DocumentEdit* ExtendableStep() {
    if (position_ == 0 || position_ != steps_.size() || saved_ == position_) return nullptr;
    return &steps_.back();
  }

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // The step to undo (its inverse is applied) or to redo; moves the position.
  const DocumentEdit* TakeUndo();
  const DocumentEdit* TakeRedo();
  const DocumentEdit* NextUndo() const { return CanUndo() ? &steps_[position_ - 1] : nullptr; }
  const DocumentEdit* NextRedo() const { return CanRedo() ? &steps_[position_] : nullptr; }

  const std::vector<DocumentEdit>& steps() const { return steps_; }
  // Counts the changes of the list of steps (a step recorded, dropped or
  // cleared), not the moves of the position.
  std::size_t revision() const { return revision_; }
  // How many steps are applied.
  std::size_t position() const { return position_; }

  // The document was saved (or read) with the steps applied as they are now.
  void MarkSaved() { saved_ = position_; }
  // Whether the applied steps are those of the last save.
  bool AtSavedState() const { return saved_ == position_; }
  // A new or read document: no steps, and it counts as saved.
  void Clear();
  // The document changed in a way the steps do not hold (a setting, say):
  // no position of the history is the saved state any more.
  void DropSavedState() { saved_.reset(); }

  std::size_t MemoryUse() const;

 private:
  std::vector<DocumentEdit> steps_;
  std::size_t position_ = 0;
  std::size_t revision_ = 0;
  std::optional<std::size_t> saved_ = 0; // empty: the saved state was dropped
};

} // namespace zt
