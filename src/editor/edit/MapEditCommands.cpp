/*
 * Carries out the map page's selection commands, pen undo, maze and play commands, and builds the
 * two popup menus that the map view asks for. No command writes the document itself: each change
 * goes through the view's editor as one named step, by Apply, Record or ApplyCell. The tile
 * clipboard is held here and shared with the clipboard view. Menu items call either this object or
 * the BulkMapCommands it owns, whose clicked cell also feeds the play hooks. Selection commands
 * end in FinishSelectionEdit, which switches the selection off and redraws.
 */
#include "editor/edit/MapEditCommands.h"

#include "document/StageDocument.h"
#include "editor/core/BlockEditing.h"
#include "editor/core/MaskEditing.h"
#include "editor/core/Maze.h"
#include "editor/core/PenUndo.h"
#include "editor/edit/BulkMapCommands.h"
#include "editor/edit/ClipboardView.h"
#include "editor/edit/RemainingCountReport.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

namespace zt {
namespace {

// The last cell of the full-screen maze before widening.
constexpr CellPos kFullMazeCorner{177, 27};

} // namespace

MapEditCommands::MapEditCommands(const StageDocument& doc, MapPage& page, const PatternImage& pattern, Dialogs& dialogs,
                                 QWidget* window)
    : QObject(window), doc_(doc), page_(page), bulk_(new BulkMapCommands(doc, page, dialogs, this)),
      report_(new RemainingCountReport(page, this)),
      clipboardView_(new ClipboardView(clipboard_, pattern, doc, page.view(), window)),
      selectionMenu_(new QMenu(window)), mapMenu_(new QMenu(window)) {
  selectionMenu_->setObjectName("PopupMenu1");
  mapMenu_->setObjectName("PopupMenu3");
  // The menus are built in the body, after bulk_ exists, because the map menu's items connect to
  // it.
  BuildSelectionMenu();
  BuildMapMenu();
  MapView& view = page.view();
  // The menu is the context object, so the connection goes away with the menu.
  connect(&view, &MapView::selectionMenuRequested, selectionMenu_,
          [this](const QPoint& at) { selectionMenu_->popup(at); });
  connect(&view, &MapView::mapMenuRequested, mapMenu_, [this](const QPoint& at) { mapMenu_->popup(at); });
}

// The type of the member pointer picks the overload, and so the receiver: this object here, bulk_
// in the next one.
QAction* MapEditCommands::AddItem(QMenu& menu, const char* caption, void (MapEditCommands::*handler)()) {
  return menu.addAction(QString::fromUtf8(caption), this, handler);
}

QAction* MapEditCommands::AddItem(QMenu& menu, const char* caption, void (BulkMapCommands::*handler)()) {
  return menu.addAction(QString::fromUtf8(caption), bulk_, handler);
}

void MapEditCommands::BuildSelectionMenu() {
  // The shortcuts belong to the main window's actions; the menu only shows them.
  AddItem(*selectionMenu_, "切り取り(&X)\tCtrl+X", &MapEditCommands::Cut);
  AddItem(*selectionMenu_, "コピー(&C)\tCtrl+C", &MapEditCommands::Copy);
  AddItem(*selectionMenu_, "貼り付け(&P)\tCtrl+V", &MapEditCommands::Paste);
  selectionMenu_->addSeparator();
  copyPicture_ = AddItem(*selectionMenu_, "選択範囲の画像を　クリップボードにコピー(&I)",
                         &MapEditCommands::CopySelectionAsPicture);
  AddItem(*selectionMenu_, "迷路作成(&M)", &MapEditCommands::MakeMaze);
  // The item's state is set each time the menu opens, because the document may be loaded or closed
  // between openings.
  connect(selectionMenu_, &QMenu::aboutToShow, this, [this] { copyPicture_->setEnabled(doc_.loaded); });
}

void MapEditCommands::BuildMapMenu() {
  QMenu& menu = *mapMenu_;
  AddItem(menu, "取得(&G)", &BulkMapCommands::PickClickedTile);
  menu.addSeparator();
  AddItem(menu, "ワープ先へ移動(&W)", &BulkMapCommands::GoToMatchingWarp);
  AddItem(menu, "数の計算(&I)", &BulkMapCommands::CountClickedTile);
  AddItem(menu, "これと同じ物を全て削除(&D)", &BulkMapCommands::DeleteAllLikeClicked);
  AddItem(menu, "これと同じ物をこれ以外全て削除(&A)", &BulkMapCommands::DeleteOthersLikeClicked);
  AddItem(menu, "割合(&P)", &BulkMapCommands::ShowClickedTileShare);
  menu.addSeparator();
  AddItem(menu, "列を縦に塗りつぶす(&Z)", &BulkMapCommands::FillClickedColumn);
  AddItem(menu, "列を横に塗りつぶす(&Y)", &BulkMapCommands::FillClickedRow);
  AddItem(menu, "全て塗りつぶす(&O)", &BulkMapCommands::FillWholeStage);
  AddItem(menu, "全画面迷路作成(&M)", &MapEditCommands::MakeStageMaze);
  menu.addSeparator();
  testPlay_ = AddItem(menu, "この位置からテストプレイ(&T)", &MapEditCommands::TestPlayFromClickedCell);
  // The play items stay disabled until SetTestPlayFromCell or SetPlayFromCell supplies a non-empty
  // hook.
  testPlay_->setEnabled(false);
  play_ = AddItem(menu, "ここからプレイ(&L)", &MapEditCommands::PlayFromClickedCell);
  play_->setEnabled(false);
  menu.addSeparator();
  menu.addAction(QString::fromUtf8("閉じる(&C)")); // choosing any item closes the menu
}

void MapEditCommands::FinishSelectionEdit() {
  page_.view().selection().active = false;
  page_.view().PresentView(); // the outline goes; the edit layer drew the cells
}

void MapEditCommands::RecordEdit(const char* name, const std::function<void(StageDocument&)>& change, MarkRule rule) {
  page_.view().editor().Record(name, change, rule);
}

void MapEditCommands::EmptySelectedCells(const char* name, MarkRule rule) {
  MapView& view = page_.view();
  // The selected cells on the current stage are set to tile code 0 through FillMaskChanges and
  // applied as one step under the given name.
  view.editor().Apply({name, FillMaskChanges(doc_, doc_.currentStage, *view.selection().cells, 0), {}, {}}, rule);
}

void MapEditCommands::Cut() {
  MapView& view = page_.view();
  if (!view.selection().active) return;
  // A selection by tile carries a cell mask; without one, the selection is a block.
  if (view.selection().cells) {
    clipboard_ = CopyMasked(doc_, *view.selection().cells);
    EmptySelectedCells("切り取り", MarkRule::WhenChanged);
    FinishSelectionEdit();
    return;
  }
  // The selection is turned from view coordinates into a block of stage cells.
  const CellRect block = TakeSelectionBlock(view.selection(), view.viewGeometry());
  clipboard_ = CopyBlock(doc_, block);
  // Emptying cells is an edit: closing must offer to save it.
  RecordEdit("切り取り", [&block](StageDocument& d) { ClearBlock(d, block); });
  FinishSelectionEdit();
}

void MapEditCommands::Copy() {
  MapView& view = page_.view();
  if (!view.selection().active) return;
  // Copying changes only the tile clipboard, so no edit is recorded.
  if (view.selection().cells) clipboard_ = CopyMasked(doc_, *view.selection().cells);
  else clipboard_ = CopyBlock(doc_, TakeSelectionBlock(view.selection(), view.viewGeometry()));
  FinishSelectionEdit();
}

void MapEditCommands::Paste() {
  MapView& view = page_.view();
  if (!view.selection().active) return;
  // The paste lands at the stage cell where the selection began.
  const CellPos anchor = SelectionAnchor(view.selection(), view.viewGeometry());
  // A paste counts as an edit even when every cell stayed.
  RecordEdit(
      "貼り付け", [&](StageDocument& d) { PasteBlock(d, clipboard_, anchor); }, MarkRule::Always);
  FinishSelectionEdit();
}

void MapEditCommands::DeleteSelection() {
  MapView& view = page_.view();
  if (!view.selection().active) return;
  if (view.selection().cells) {
    // A delete counts as an edit even when the cells were empty.
    EmptySelectedCells("削除", MarkRule::Always);
    FinishSelectionEdit();
    return;
  }
  const CellRect block = TakeSelectionBlock(view.selection(), view.viewGeometry());
  // A delete counts as an edit even when the cells were empty.
  RecordEdit(
      "削除", [&block](StageDocument& d) { ClearBlock(d, block); }, MarkRule::Always);
  FinishSelectionEdit();
}

// The restore is applied as a new step named kPenUndoStepName, not by stepping the history back.
void MapEditCommands::Undo() {
  // The cell goes back in the stage it was drawn in, whichever stage shows now.
  if (const std::optional<CellChange> cell = PenCellToTakeBack())
    page_.view().editor().ApplyCell(kPenUndoStepName, cell->stage, cell->x, cell->y, cell->before);
}

// This uses the same search as Undo, so the action is enabled exactly when Undo would change a
// cell.
bool MapEditCommands::canUndo() const { return PenCellToTakeBack().has_value(); }

std::optional<CellChange> MapEditCommands::PenCellToTakeBack() const {
  // A cell that holds its old code again already is passed over.
  const std::vector<CellChange> cells = PenUndoCells(page_.view().editor().history());
  // The cells are searched in the order PenUndoCells returns them, and the first one whose stage
  // cell differs from its before code is taken. If every cell already holds its before code, there
  // is nothing to undo.
  const auto cell = std::ranges::find_if(
      cells, [this](const CellChange& c) { return doc_.stages[c.stage].at(c.x, c.y) != c.before; });
  if (cell == cells.end()) return std::nullopt;
  return *cell;
}

void MapEditCommands::CopySelectionAsPicture() {
  if (!doc_.loaded) return;
  MapView& view = page_.view();
  // The selection is reordered before its outline is read.
  view.selection().Reorder();
  const PixelRect outline = view.selection().Outline(view.viewGeometry().chipSize);
  // The picture is the back buffer's pixels inside the outline, so it shows the cells exactly as
  // they are drawn on screen.
  const QImage picture =
      view.backBuffer().copy(outline.left, outline.top, outline.right - outline.left, outline.bottom - outline.top);
  QGuiApplication::clipboard()->setImage(picture);
}

void MapEditCommands::MakeMaze() {
  // A fresh clock-seeded random source is taken on every call, so repeated mazes differ.
  const MazeRandom random = ClockSeededRandom();
  MapView& view = page_.view();
  if (!view.selection().active) return;
  const CellRect block = TakeSelectionBlock(view.selection(), view.viewGeometry());
  // The walls use the tile currently selected in the view.
  const TileCode wall = view.selectedTile();
  RecordEdit("迷路作成", [&](StageDocument& d) { BuildMaze(d, block, wall, random); });
  FinishSelectionEdit();
}

// The view is scrolled to 0,0 so that view pixels match stage cells. The selection's corners are
// then set in pixels: with chipSize 16, the second corner is 2832, 432. MakeMaze then builds over
// that block.
void MapEditCommands::MakeStageMaze() {
  page_.ScrollTo(0, 0);
  TileSelection& selection = page_.view().selection();
  const int chip = page_.view().viewGeometry().chipSize;
  selection.first = {0, 0};
  selection.second = {kFullMazeCorner.x * chip, kFullMazeCorner.y * chip};
  selection.active = true;
  MakeMaze();
  // Clearing the second corner after the maze leaves no stale full-stage corner in the selection.
  selection.second = {0, 0};
}

// An empty function disables the menu item again.
void MapEditCommands::SetTestPlayFromCell(std::function<void(CellPos)> run) {
  testPlayFromCell_ = std::move(run);
  testPlay_->setEnabled(static_cast<bool>(testPlayFromCell_));
}

void MapEditCommands::TestPlayFromClickedCell() {
  // The cell comes from the map menu's last click, as kept by bulk_.
  if (testPlayFromCell_) testPlayFromCell_(bulk_->ClickedCell());
}

void MapEditCommands::SetPlayFromCell(std::function<void(CellPos)> run) {
  playFromCell_ = std::move(run);
  play_->setEnabled(static_cast<bool>(playFromCell_));
}

void MapEditCommands::PlayFromClickedCell() {
  if (playFromCell_) playFromCell_(bulk_->ClickedCell());
}

// The report reads the document each time it is shown.
void MapEditCommands::ShowRemainingCounts() { report_->Show(doc_); }

void MapEditCommands::ToggleClipboardView() { clipboardView_->Toggle(); }

} // namespace zt
