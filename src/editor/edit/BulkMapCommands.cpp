/*
 * Runs the map menu's commands on the cell under the right click. Each command reads the const
 * document for its tile, asks or informs through Dialogs, and writes only through the editor's
 * Record, so each bulk change is a single step of the history. Counting, deleting and filling are
 * done by CountTiles, DeleteTiles and FillBlock.
 */
#include "editor/edit/BulkMapCommands.h"

#include "document/StageDocument.h"
#include "editor/core/BulkOperations.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "formats/Dialogs.h"

namespace zt {
namespace {

constexpr std::int32_t kWarpPipeMode = 2; // dokan_mode: 1 link pipes, 2 warp pipes

// The map character in the brackets the messages put around it.
std::string Quoted(TileCode code) { return "「" + std::string(1, TileCodeToChar(code)) + "」"; }

} // namespace

BulkMapCommands::BulkMapCommands(const StageDocument& doc, MapPage& page, Dialogs& dialogs, QObject* parent)
    : QObject(parent), doc_(doc), page_(page), dialogs_(dialogs) {}

CellPos BulkMapCommands::ClickedCell() const {
  const ViewGeometry view = page_.view().viewGeometry();
  const CellPos cell = page_.view().rightClickCell();
  // The right-click cell is in view cells; adding the present scroll makes it a stage cell, so
  // scrolling after the click moves the result.
  return {cell.x + view.scrollX, cell.y + view.scrollY};
}

TileCode BulkMapCommands::ClickedCode() const {
  const CellPos cell = ClickedCell();
  return doc_.GetCell(cell.x, cell.y);
}

bool BulkMapCommands::Confirm(const std::string& text) {
  // Only Yes confirms; any other answer counts as a refusal.
  return dialogs_.Ask({"確認", text, Buttons::YesNo, Icon::Question}) == Answer::Yes;
}

void BulkMapCommands::PickClickedTile() { page_.view().SelectTile(ClickedCode()); }

void BulkMapCommands::GoToMatchingWarp() {
  // When pipes are not in warp mode, the user may switch them. A refusal ends the command, and an
  // acceptance records the new setting before the tile under the click is examined.
  if (doc_.Int(ParamId::dokan_mode) != kWarpPipeMode) {
    if (!Confirm("設定がワープ土管ではありません。\r\nワープ土管に変更しますか？")) return;
    // A changed setting is an edit like any other, a step of the history.
    page_.view().editor().Record("ワープ土管に変更",
                                 [](StageDocument& doc) { doc.SetInt(ParamId::dokan_mode, kWarpPipeMode); });
  }
  const CellPos clicked = ClickedCell();
  const TileCode code = doc_.GetCell(clicked.x, clicked.y);
  if (!IsWarpPipe(code)) {
    dialogs_.Notify(Quoted(code) + "は土管ではありません");
    return;
  }
  const std::optional<CellPos> partner = FindWarpPartner(doc_, clicked);
  // With no partner found, the command ends without a notice.
  if (!partner) return;
  // The view is scrolled so that the partner sits in the centre, then redrawn, and the status bar
  // is refreshed for the new position.
  const CellPos scroll = CentringScroll(*partner, page_.view().viewGeometry());
  page_.ScrollTo(scroll.x, scroll.y);
  page_.view().Redraw();
  page_.UpdateMapStatus();
}

void BulkMapCommands::CountClickedTile() {
  const TileCode code = ClickedCode();
  dialogs_.Notify(Quoted(code) + "は合計" + std::to_string(CountTiles(doc_, code)) + "個ありました。");
}

void BulkMapCommands::DeleteAllLikeClicked() { DeleteLikeClicked(false); }

void BulkMapCommands::DeleteOthersLikeClicked() { DeleteLikeClicked(true); }

void BulkMapCommands::DeleteLikeClicked(bool keepClicked) {
  const CellPos clicked = ClickedCell();
  const TileCode code = ClickedCode();
  // When the clicked cell is kept, the message names it in stage cells, e.g. "(12,3)以外".
  const std::string which = keepClicked ? "を(" + std::to_string(clicked.x) + "," + std::to_string(clicked.y) + ")以外"
                                        : std::string("を全て");
  if (!Confirm(Quoted(code) + which + "削除します。" + "\r\n" + "よろしいですか？")) return;
  // `kept` carries the clicked cell to DeleteTiles only when that cell is to be spared.
  const std::optional<CellPos> kept = keepClicked ? std::optional(clicked) : std::nullopt;
  const std::size_t deleted =
      page_.view().editor().Record("一括削除", [&](StageDocument& d) { DeleteTiles(d, code, kept); });
  // The count Record hands back from the deletion is what the notice reports.
  dialogs_.Notify(std::to_string(deleted) + "個削除しました。");
}

void BulkMapCommands::ShowClickedTileShare() {
  // The share is CountTiles' count for the clicked tile as RatioText formats it.
  dialogs_.Notify("全体の" + RatioText(CountTiles(doc_, ClickedCode())) + "%です。");
}

void BulkMapCommands::FillClickedColumn() { FillWithSelected(ColumnBlock(ClickedCell().x), "縦に"); }

void BulkMapCommands::FillClickedRow() { FillWithSelected(RowBlock(ClickedCell().y), "横に"); }

void BulkMapCommands::FillWholeStage() { FillWithSelected(StageBlock(), "全て"); }

void BulkMapCommands::FillWithSelected(const CellRect& block, const char* how) {
  // Fills use the palette's selected tile, not the clicked one; the clicked cell only chooses the
  // column or row.
  const TileCode tile = page_.view().selectedTile();
  if (!Confirm(Quoted(tile) + "で" + how + "塗りつぶします。")) return;
  page_.view().editor().Record("一括塗りつぶし", [&](StageDocument& d) { FillBlock(d, block, tile); });
}

} // namespace zt
