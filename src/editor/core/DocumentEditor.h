#pragma once
// The one path for every edit of the document: cells of any stage (by stage
// number), world-map cells, parameter values, header, footer and bookmark
// lines and the stage type. An edit is applied in one call: the
// document is marked modified, every listener hears what changed, and the
// edit becomes a step of the undo history.

#include "editor/core/DocumentEdit.h"
#include "editor/core/EditHistory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zt {

class StageDocument;

// When an edit marks the document modified: when it changed a cell, or
// always (paste, delete and the rectangle count as edits even when every
// cell already held its code).
enum class MarkRule { WhenChanged, Always };

class DocumentEditor {
 public:
  // Hears every applied edit (undo and redo included) with the cells as they
  // changed: `after` is what the document now holds.
  using Listener = std::function<void(const DocumentEdit&)>;

  explicit DocumentEditor(StageDocument& doc);

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Applies the edit's `after` codes and values; an edit that changes
  // nothing does nothing but mark the document when `rule` says always.
  // The edit's `before` codes and values are taken from the document;
  // cells outside the grids are left out.
  void Apply(DocumentEdit edit, MarkRule rule = MarkRule::WhenChanged);
  // One cell, as Apply of a one-cell edit, without building one: the pen
  // and the script write cell by cell. `name` is a string literal.
  void ApplyCell(const char* name, int stage, int x, int y, TileCode code);
  // Runs `change`, which writes the current stage, the world map and the
  // values (parameters, lines, type) as the editing algorithms and the
  // settings page do, and makes what it changed one edit. Returns the number
  // of cells and values changed.
  std::size_t Record(std::string name, const std::function<void(StageDocument&)>& change,
                     MarkRule rule = MarkRule::WhenChanged);

  // Edits applied between these two calls form one step (a pen stroke from
  // press to release, a script run). A cell changed several times within
  // the step is held once, with its first and its last code.
  void BeginStep();
  void EndStep();

  // An open step for as long as it lives.
  class Step {
   public:
    explicit Step(DocumentEditor& editor) : editor_(editor) { editor_.BeginStep(); }
    ~Step() { editor_.EndStep(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    DocumentEditor& editor_;
  };

  bool Undo();
  bool Redo();
  // Undoes or redoes until `position` steps are applied; the history's
  // watchers hear of it once.
  void JumpTo(std::size_t position);

  // A new or read document: the history starts again. A document that is
  // modified already (restored or read back unsaved work) has no saved
  // state in the history, so undoing never clears its mark.
  void Reset();
  // Marks the document modified for a change the steps do not hold (the
  // settings, restored work); undoing can no longer reach the saved state.
  void MarkModifiedOutsideHistory();
  // The document was saved as it is now: it is no longer modified, and
  // undoing back to this step clears the mark again.
  void MarkSaved();
  // The file the document is kept in (its name in the title, where Save
  // writes): not an edit.
  void SetDocumentName(std::string name);

  const EditHistory& history() const { return history_; }
  // Runs after the steps or the position changed (a step recorded, an undo,
  // a redo, a reset, a save): captions and the history list follow it. A
  // step growing cell by cell does not call it.
  std::function<void()> onHistoryChanged;
  // The document as it is; every change goes through the calls above.
  const StageDocument& document() const { return doc_; }
  // The stage shown, which the editing algorithms' cell writes address: a
  // view state, not an edit. A stage the document has not is passed over.
  void SetCurrentStage(int stage);
  // Runs after SetCurrentStage showed another stage, whoever asked for it
  // (the stage commands, a bookmark).
  std::function<void()> onStageShown;
  // The document for what replaces it whole (a read, a new document,
  // restored work) and sets it up; Reset then starts the history again.
  StageDocument& documentToReplace() { return doc_; }

 private:
  // Where a cell of the open step is held: its index in the step (a step
  // holds each of the 4 x 5400 cells at most once), valid while
  // `generation` is that of the step. Four bytes, so that the slots of all
  // four stages stay in the cache while a stroke goes on.
  struct Slot {
    std::uint16_t generation = 0;
    std::uint16_t index = 0;
  };

  // Writes the `after` codes and tells the listeners.
  void Write(const DocumentEdit& edit);
  // Marks the document and makes the edit a step, or part of the open one.
  void Finish(const DocumentEdit& edit);
  void Merge(DocumentEdit& step, const DocumentEdit& edit);
  // Adds a change to the open step, or updates the change it already holds
  // for that cell: the step keeps the cell's first `before` and last `after`.
  template <typename Change>
  void MergeChange(std::vector<Change>& changes, std::vector<Slot>& slots, std::size_t at, const Change& change) const;
  // Starts a new step with the edit; within an open step its cells are
  // indexed for the merges that follow.
  void StartStep(const DocumentEdit& edit);
  // One step back or forward, without telling the history's watchers.
  bool UndoStep();
  bool RedoStep();
  // After an undo or redo the modified mark says whether the document
  // differs from its last save.
  void MarkFromHistory();
  void HistoryChanged() {
    if (onHistoryChanged) onHistoryChanged();
  }

  StageDocument& doc_;
  EditHistory history_;
  std::vector<Listener> listeners_;
  int openSteps_ = 0;
  bool stepStarted_ = false;       // the open step has its first edit
  std::uint16_t generation_ = 0;   // of the open step
  std::vector<Slot> cellSlots_;    // stage * kStageCells + x * kStageHeight + y
  std::vector<Slot> worldSlots_;   // x * kWorldHeight + y
  DocumentEdit cell_;              // reused by ApplyCell
  const char* cellName_ = nullptr; // the name cell_ holds
};

} // namespace zt
