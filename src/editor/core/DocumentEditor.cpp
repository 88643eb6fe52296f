/*
 * Applies every document change and keeps the undo history. Apply, ApplyCell and Record each turn
 * a change into an edit, write or diff it, tell the listeners and hand it on to become a history
 * step. Between BeginStep and EndStep, edits merge into one open step. Per-cell slots stamped with
 * a generation number let each later change of a cell find that cell's entry in the step without a
 * search. Undo and redo write a step's inverse or the step itself, then set the modified mark from
 * the saved position.
 */
#include "editor/core/DocumentEditor.h"

#include "document/StageDocument.h"

#include <algorithm>
#include <utility>

namespace zt {
namespace {

// Uses the same layout as cellSlots_: stage, then column, then row.
std::size_t CellIndex(const CellChange& c) {
  return static_cast<std::size_t>(c.stage) * kStageCells + static_cast<std::size_t>(c.x) * kStageHeight + c.y;
}

std::size_t WorldIndex(const WorldCellChange& c) { return static_cast<std::size_t>(c.x) * kWorldHeight + c.y; }

} // namespace

DocumentEditor::DocumentEditor(StageDocument& doc)
    : doc_(doc), cellSlots_(static_cast<std::size_t>(kStageCount) * kStageCells),
      worldSlots_(static_cast<std::size_t>(kWorldWidth) * kWorldHeight) {}

void DocumentEditor::Write(const DocumentEdit& edit) {
  for (const CellChange& c : edit.cells) doc_.SetStageCell(c.stage, c.x, c.y, c.after);
  for (const WorldCellChange& c : edit.world) doc_.world.at(c.x, c.y) = c.after;
  for (const ValueChange& c : edit.values) WriteAfter(doc_, c);
  for (const Listener& listener : listeners_) listener(edit);
}

void DocumentEditor::Apply(DocumentEdit edit, MarkRule rule) {
  std::erase_if(edit.cells, [this](CellChange& c) {
    // The stage is a byte, so only its upper bound needs a check.
    if (c.stage >= kStageCount || !InStage(c.x, c.y)) return true;
    c.before = doc_.stages[c.stage].at(c.x, c.y);
    return c.before == c.after;
  });
  std::erase_if(edit.world, [this](WorldCellChange& c) {
    if (!InWorld(c.x, c.y)) return true;
    c.before = doc_.world.at(c.x, c.y);
    return c.before == c.after;
  });
  std::erase_if(edit.values, [this](ValueChange& c) {
    TakeBefore(doc_, c);
    return !Changes(c);
  });
  if (edit.empty()) {
    if (rule == MarkRule::Always) doc_.SetModified(true);
    return;
  }
  Write(edit);
  Finish(edit);
}

void DocumentEditor::ApplyCell(const char* name, int stage, int x, int y, TileCode code) {
  if (stage < 0 || stage >= kStageCount || !InStage(x, y)) return;
  const TileCode before = doc_.stages[static_cast<std::size_t>(stage)].at(x, y);
  if (before == code) return;
  // The pen and the script come here for every cell: the edit is built only
  // when someone hears of it or it starts a step.
  const CellChange change{static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          before, code};
  // An edit is built when listeners need it, or when this cell will start a new step (no open
  // step, or the open one has no first edit yet). Inside a started step with no listeners, the
  // change goes straight into the slots.
  const bool needEdit = !listeners_.empty() || !stepStarted_ || openSteps_ == 0;
  if (needEdit) {
    // Names are compared as pointers, which is enough for string literals and avoids copying the
    // name for every cell.
    if (name != cellName_) cell_.name = cellName_ = name;
    cell_.cells.assign(1, change);
  }
  doc_.SetStageCell(stage, x, y, code);
  for (const Listener& listener : listeners_) listener(cell_);
  doc_.SetModified(true);
  if (openSteps_ > 0 && stepStarted_) {
    if (DocumentEdit* step = history_.ExtendableStep()) {
      MergeChange(step->cells, cellSlots_, CellIndex(change), change);
      return;
    }
    // The open step could not be extended (for example, the document was saved after it), so this
    // cell starts a new step and needs the edit that was skipped above.
    if (!needEdit) {
      cell_.name = cellName_ = name;
      cell_.cells.assign(1, change);
    }
  }
  StartStep(cell_);
  HistoryChanged();
}

std::size_t DocumentEditor::Record(std::string name, const std::function<void(StageDocument&)>& change, MarkRule rule) {
  const int stage = doc_.currentStage;
  const bool validStage = stage >= 0 && stage < kStageCount;
  // Only the current stage is snapshot and compared; cells the change writes on other stages are
  // not part of the edit.
  const StageGrid before = validStage ? doc_.stages[static_cast<std::size_t>(stage)] : StageGrid{};
  const WorldMapGrid worldBefore = doc_.world;
  const DocumentValues valuesBefore = DocumentValues::Of(doc_);
  change(doc_);
  DocumentEdit edit{std::move(name), {}, WorldChanges(worldBefore, doc_.world), ValueChanges(valuesBefore, doc_)};
  if (validStage) edit.cells = StageChanges(before, doc_.stages[static_cast<std::size_t>(stage)], stage);
  const std::size_t changed = edit.cells.size() + edit.world.size() + edit.values.size();
  if (changed == 0) {
    if (rule == MarkRule::Always) doc_.SetModified(true);
    return 0;
  }
  for (const Listener& listener : listeners_) listener(edit);
  Finish(edit);
  return changed;
}

void DocumentEditor::Finish(const DocumentEdit& edit) {
  doc_.SetModified(true);
  if (openSteps_ > 0 && stepStarted_) {
    if (DocumentEdit* step = history_.ExtendableStep()) {
      Merge(*step, edit);
      return;
    }
  }
  StartStep(edit);
  HistoryChanged();
}

void DocumentEditor::StartStep(const DocumentEdit& edit) {
  history_.Record(edit);
  if (openSteps_ == 0) return;
  stepStarted_ = true;
  // Generation 0 is what a fresh Slot holds, so after the counter wraps, all slots are cleared and
  // numbering resumes at 1. Otherwise an old slot could match the new step.
  if (++generation_ == 0) {
    // The numbers start again: no slot may still name an old step.
    std::fill(cellSlots_.begin(), cellSlots_.end(), Slot{});
    std::fill(worldSlots_.begin(), worldSlots_.end(), Slot{});
    generation_ = 1;
  }
  // The recorded copy is the step; its cells are indexed for the merges to come.
  DocumentEdit* step = history_.ExtendableStep();
  if (!step) return;
  // Empties the recorded step and merges its first edit back in, which fills the slots for its
  // cells; a cell listed twice in that edit collapses to one entry.
  const DocumentEdit first = std::exchange(*step, DocumentEdit{step->name, {}, {}, {}});
  Merge(*step, first);
}

void DocumentEditor::Merge(DocumentEdit& step, const DocumentEdit& edit) {
  for (const CellChange& c : edit.cells) MergeChange(step.cells, cellSlots_, CellIndex(c), c);
  for (const WorldCellChange& c : edit.world) MergeChange(step.world, worldSlots_, WorldIndex(c), c);
  // A step holds few value changes: each is looked for among them.
  for (const ValueChange& c : edit.values) {
    const auto held =
        std::find_if(step.values.begin(), step.values.end(), [&](const ValueChange& h) { return SameTarget(h, c); });
    if (held == step.values.end()) step.values.push_back(c);
    else TakeAfter(*held, c);
  }
}

template <typename Change>
void DocumentEditor::MergeChange(std::vector<Change>& changes, std::vector<Slot>& slots, std::size_t at,
                                 const Change& change) const {
  Slot& slot = slots[at];
  if (slot.generation == generation_) {
    changes[slot.index].after = change.after;
    return;
  }
  // The index is stored in 16 bits, which holds only while a step has fewer than 65536 changes of
  // this kind.
  slot = {generation_, static_cast<std::uint16_t>(changes.size())};
  changes.push_back(change);
}

void DocumentEditor::BeginStep() {
  // Nested steps are counted; only the outermost BeginStep waits for a new first edit.
  if (openSteps_++ == 0) stepStarted_ = false;
}

void DocumentEditor::EndStep() {
  if (openSteps_ == 0 || --openSteps_ > 0) return;
  stepStarted_ = false;
  // The step grew cell by cell; it keeps only what it holds.
  if (DocumentEdit* step = history_.ExtendableStep()) {
    step->cells.shrink_to_fit();
    step->world.shrink_to_fit();
  }
}

void DocumentEditor::MarkFromHistory() { doc_.SetModified(!history_.AtSavedState()); }

bool DocumentEditor::UndoStep() {
  const DocumentEdit* step = history_.TakeUndo();
  if (!step) return false;
  // Listeners hear the inverse, so its after codes are the restored ones.
  Write(step->Inverse());
  return true;
}

bool DocumentEditor::RedoStep() {
  const DocumentEdit* step = history_.TakeRedo();
  if (!step) return false;
  Write(*step);
  return true;
}

bool DocumentEditor::Undo() {
  if (!UndoStep()) return false;
  MarkFromHistory();
  HistoryChanged();
  return true;
}

bool DocumentEditor::Redo() {
  if (!RedoStep()) return false;
  MarkFromHistory();
  HistoryChanged();
  return true;
}

void DocumentEditor::JumpTo(std::size_t position) {
  bool moved = false;
  while (history_.position() > position && UndoStep()) moved = true;
  while (history_.position() < position && RedoStep()) moved = true;
  if (!moved) return;
  MarkFromHistory();
  HistoryChanged();
}

void DocumentEditor::MarkSaved() {
  history_.MarkSaved();
  doc_.SetModified(false);
  HistoryChanged();
}

void DocumentEditor::MarkModifiedOutsideHistory() {
  history_.DropSavedState();
  doc_.SetModified(true);
}

void DocumentEditor::SetDocumentName(std::string name) { doc_.documentName = std::move(name); }

void DocumentEditor::SetCurrentStage(int stage) {
  if (stage < 0 || stage >= kStageCount || stage == doc_.currentStage) return;
  doc_.currentStage = stage;
  if (onStageShown) onStageShown();
}

void DocumentEditor::Reset() {
  history_.Clear();
  // Clear makes position 0 the saved state; dropping it keeps the mark on for work that is already
  // modified.
  if (doc_.modified()) history_.DropSavedState();
  openSteps_ = 0;
  stepStarted_ = false;
  HistoryChanged();
}

} // namespace zt
