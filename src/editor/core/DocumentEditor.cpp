#include "editor/core/DocumentEditor.h"

#include "document/StageDocument.h"

namespace zt {

void DocumentEditor::Write(const DocumentEdit& edit) {
  const int current = doc_.currentStage;
  for (const CellChange& c : edit.cells) {
    doc_.currentStage = c.stage;
    doc_.SetCell(c.x, c.y, c.after);
  }
  doc_.currentStage = current;
  for (const WorldCellChange& c : edit.world) doc_.world.at(c.x, c.y) = c.after;
  for (const Listener& listener : listeners_) listener(edit);
}

void DocumentEditor::Apply(DocumentEdit edit) {
  std::erase_if(edit.cells, [this](CellChange& c) {
    c.before = doc_.stages[c.stage].at(c.x, c.y);
    return c.before == c.after;
  });
  std::erase_if(edit.world, [this](WorldCellChange& c) {
    c.before = doc_.world.at(c.x, c.y);
    return c.before == c.after;
  });
  if (edit.empty()) return;
  Write(edit);
  Finish(std::move(edit));
}

void DocumentEditor::ApplyCell(const char* name, int stage, int x, int y, TileCode code) {
  if (stage < 0 || stage >= kStageCount || !InStage(x, y)) return;
  const TileCode before = doc_.stages[static_cast<std::size_t>(stage)].at(x, y);
  if (before == code) return;
  if (cell_.name != name) cell_.name = name;
  cell_.cells.assign(1, {static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                         before, code});
  Write(cell_);
  doc_.SetModified(true);
  if (openSteps_ > 0 && stepStarted_) {
    history_.Extend(cell_);
    HistoryChanged();
  } else {
    Finish(cell_);
  }
}

std::size_t DocumentEditor::Record(std::string name, const std::function<void(StageDocument&)>& change) {
  const int stage = doc_.currentStage;
  const bool validStage = stage >= 0 && stage < kStageCount;
  const StageGrid before = validStage ? doc_.stages[static_cast<std::size_t>(stage)] : StageGrid{};
  const WorldMapGrid worldBefore = doc_.world;
  change(doc_);
  DocumentEdit edit{std::move(name), {}, WorldChanges(worldBefore, doc_.world)};
  if (validStage) edit.cells = StageChanges(before, doc_.stages[static_cast<std::size_t>(stage)], stage);
  const std::size_t changed = edit.cells.size() + edit.world.size();
  if (changed == 0) return 0;
  for (const Listener& listener : listeners_) listener(edit);
  Finish(std::move(edit));
  return changed;
}

void DocumentEditor::Finish(DocumentEdit edit) {
  doc_.SetModified(true);
  if (openSteps_ > 0 && stepStarted_) {
    history_.Extend(edit);
  } else {
    history_.Record(std::move(edit));
    stepStarted_ = openSteps_ > 0;
  }
  HistoryChanged();
}

void DocumentEditor::BeginStep() {
  if (openSteps_++ == 0) stepStarted_ = false;
}

void DocumentEditor::EndStep() {
  if (openSteps_ > 0 && --openSteps_ == 0) stepStarted_ = false;
}

void DocumentEditor::MarkFromHistory() { doc_.SetModified(!history_.AtSavedState()); }

bool DocumentEditor::Undo() {
  const DocumentEdit* step = history_.TakeUndo();
  if (!step) return false;
  Write(step->Inverse());
  MarkFromHistory();
  HistoryChanged();
  return true;
}

bool DocumentEditor::Redo() {
  const DocumentEdit* step = history_.TakeRedo();
  if (!step) return false;
  Write(*step);
  MarkFromHistory();
  HistoryChanged();
  return true;
}

void DocumentEditor::JumpTo(std::size_t position) {
  while (history_.position() > position && Undo()) {
  }
  while (history_.position() < position && Redo()) {
  }
}

void DocumentEditor::Reset() {
  history_.Clear();
  openSteps_ = 0;
  stepStarted_ = false;
  HistoryChanged();
}

} // namespace zt
