#pragma once
// The one path for every edit of the document's cells. An edit is applied in
// one call: its cells are set through SetCell (on their own stage, the
// current stage restored afterwards), the document is marked modified, every
// listener hears which cells changed, and the edit becomes a step of the
// undo history.

#include "editor/core/DocumentEdit.h"
#include "editor/core/EditHistory.h"

#include <functional>
#include <string>
#include <vector>

namespace zt {

class StageDocument;

class DocumentEditor {
 public:
  // Hears every applied edit (undo and redo included) with the cells as they
  // changed: `after` is what the document now holds.
  using Listener = std::function<void(const DocumentEdit&)>;

  explicit DocumentEditor(StageDocument& doc) : doc_(doc) {}

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Applies the edit's `after` codes; an edit that changes nothing does
  // nothing. The edit's `before` codes are taken from the document.
  void Apply(DocumentEdit edit);
  // One cell, as Apply of a one-cell edit, without building one: the pen
  // and the script write cell by cell.
  void ApplyCell(const char* name, int stage, int x, int y, TileCode code);
  // Runs `change`, which writes the current stage and the world map through
  // SetCell as the editing algorithms do, and makes what it changed one
  // edit. Returns the number of cells changed.
  std::size_t Record(std::string name, const std::function<void(StageDocument&)>& change);

  // Edits applied between these two calls form one step (a pen stroke from
  // press to release, a script run).
  void BeginStep();
  void EndStep();

  bool Undo();
  bool Redo();
  // Undoes or redoes until `position` steps are applied.
  void JumpTo(std::size_t position);

  // A new or read document: the history starts again.
  void Reset();
  // The document was saved as it is now.
  void MarkSaved() { history_.MarkSaved(); }

  const EditHistory& history() const { return history_; }
  // Runs after the history changed (a step recorded or extended, an undo, a
  // redo, a reset): captions and the history list follow it.
  std::function<void()> onHistoryChanged;
  StageDocument& document() { return doc_; }

 private:
  // Writes the `after` codes and tells the listeners.
  void Write(const DocumentEdit& edit);
  void Finish(DocumentEdit edit);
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
  bool stepStarted_ = false; // the open step has its first edit
  DocumentEdit cell_;        // reused by ApplyCell
};

} // namespace zt
