#pragma once
// The commands of the map menu that act on the clicked cell's tile or on the
// selected tile across the whole current stage: pick, warp-pipe jump, count,
// delete, share and the column, row and stage fills. Questions and notices
// go through Dialogs.

#include "document/TileCode.h"
#include "editor/core/ViewCoordinates.h"

#include <QObject>

#include <string>

namespace zt {

class Dialogs;
class MapPage;
class StageDocument;

class BulkMapCommands : public QObject {
  Q_OBJECT

 public:
  BulkMapCommands(const StageDocument& doc, MapPage& page, Dialogs& dialogs, QObject* parent = nullptr);

  // The stage cell under the right click that opened the map menu, at the
  // scroll position of now.
  CellPos ClickedCell() const;

  void PickClickedTile();         // "取得(&G)": the clicked tile becomes the selected one
  void GoToMatchingWarp();        // "ワープ先へ移動(&W)": centre the view on the matching warp pipe
  void CountClickedTile();        // "数の計算(&I)"
  void DeleteAllLikeClicked();    // "これと同じ物を全て削除(&D)"
  void DeleteOthersLikeClicked(); // "これと同じ物をこれ以外全て削除(&A)"
  void ShowClickedTileShare();    // "割合(&P)"
  void FillClickedColumn();       // "列を縦に塗りつぶす(&Z)": the clicked column
  void FillClickedRow();          // "列を横に塗りつぶす(&Y)": the clicked row
  void FillWholeStage();          // "全て塗りつぶす(&O)"

 private:
  TileCode ClickedCode() const;
  bool Confirm(const std::string& text);
  void DeleteLikeClicked(bool keepClicked);
  void FillWithSelected(const CellRect& block, const char* how);

  const StageDocument& doc_;
  MapPage& page_;
  Dialogs& dialogs_;
};

} // namespace zt
