/*
 * Carries out the map page's extra tile tools on the view's editor: find and replace through a
 * dialog owned here, fill of the selection, mirroring and stamp mode. Each change to the document
 * is one Apply call with a named list of cell changes. Mirroring with no active selection changes
 * the clipboard owned by MapEditCommands instead, and repaints its view.
 */
#include "editor/edit/TileToolCommands.h"

#include "document/StageDocument.h"
#include "editor/core/BlockEditing.h"
#include "editor/core/BlockFlip.h"
#include "editor/core/MaskEditing.h"
#include "editor/edit/ClipboardView.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/edit/TileReplaceDialog.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

namespace zt {

TileToolCommands::TileToolCommands(MapPage& page, MapEditCommands& edit, QWidget* window)
    : QObject(window), page_(page), edit_(edit), dialog_(new TileReplaceDialog(window)) {}

void TileToolCommands::FindAndReplace() {
  MapView& view = page_.view();
  const StageDocument& doc = view.editor().document();
  std::optional<CellMask> selected;
  // Only an active selection is passed, as stage cells. Otherwise the dialog gets nullopt and
  // cannot offer the inside option.
  if (view.selection().active) selected = view.selection().StageCells(view.viewGeometry());
  dialog_->Prepare(doc, view.selectedTile(), std::move(selected));
  if (dialog_->exec() != QDialog::Accepted) return;
  // The count is taken before Apply, and the changes applied are exactly the ones the dialog
  // counted when it was accepted.
  const std::size_t count = dialog_->changes().size();
  view.editor().Apply({"置換", dialog_->changes(), {}, {}});
  emit statusText(QString::fromUtf8("%1マスを置き換えました。").arg(count));
}

void TileToolCommands::FillSelection() {
  MapView& view = page_.view();
  if (!view.selection().active) return;
  const StageDocument& doc = view.editor().document();
  const CellMask cells = view.selection().StageCells(view.viewGeometry());
  // Every selected stage cell on the current stage is set to the selected tile as one step.
  view.editor().Apply({"塗りつぶし", FillMaskChanges(doc, doc.currentStage, cells, view.selectedTile()), {}, {}});
  view.selection().active = false;
  view.PresentView();
}

void TileToolCommands::Flip(Mirror mirror) {
  MapView& view = page_.view();
  const char* name = mirror == Mirror::LeftRight ? "左右反転" : "上下反転";
  if (!view.selection().active) {
    TileClipboard& clipboard = edit_.clipboard();
    // An empty clipboard is left alone, and no status text is sent.
    if (clipboard.empty()) return;
    clipboard = FlipClipboard(clipboard, mirror);
    edit_.clipboardView().update();
    emit statusText(QString::fromUtf8("クリップボードを%1しました。").arg(QString::fromUtf8(name)));
    return;
  }
  const StageDocument& doc = view.editor().document();
  const CellRect block = TakeSelectionBlock(view.selection(), view.viewGeometry());
  view.editor().Apply({name, FlipBlockChanges(doc, doc.currentStage, block, mirror), {}, {}});
  // The cells of a selection by tile are no longer where its tiles are.
  if (view.selection().cells) view.selection().active = false;
  view.PresentView();
}

void TileToolCommands::SetStamp(bool on, bool transparent) {
  // Turning stamp off passes no clipboard. The transparent flag picks whether the block's empty
  // cells are skipped or written.
  page_.view().SetStamp(on ? &edit_.clipboard() : nullptr, transparent ? StampEmpty::Skipped : StampEmpty::Written);
}

} // namespace zt
