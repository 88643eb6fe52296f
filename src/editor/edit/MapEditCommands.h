#pragma once
// The editing commands of the map page that the main window binds to its
// actions: cut, copy, paste and delete through the tile clipboard, undo of
// pen edits, copying the selection as a picture, the maze, the selection
// menu "PopupMenu1", the map menu "PopupMenu3", the remaining-count report
// and the clipboard view window.

#include "editor/core/DocumentEditor.h"
#include "editor/core/TileClipboard.h"
#include "editor/core/ViewCoordinates.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace zt {

class BulkMapCommands;
class ClipboardView;
class Dialogs;
class MapPage;
class PatternImage;
class RemainingCountReport;
class StageDocument;

class MapEditCommands : public QObject {
  Q_OBJECT

 public:
  // `window` parents the menus and the clipboard view, and the commands.
  MapEditCommands(const StageDocument& doc, MapPage& page, const PatternImage& pattern, Dialogs& dialogs,
                  QWidget* window);

  // The selection commands do nothing while no selection is active; each
  // switches the selection off and redraws the map. A selection by tile is
  // cut, copied and deleted cell by cell (copied as its bounding block).
  void Cut();             // the selected block into the clipboard, its cells emptied
  void Copy();            // the selected block into the clipboard
  void Paste();           // the clipboard at the cell where the selection began
  void DeleteSelection(); // the selected block emptied; the clipboard stays
  // Restores the newest recorded pen edit.
  void Undo();
  // Whether Undo has an entry to restore: the Undo action's enabled state.
  bool canUndo() const;
  // "選択範囲の画像を　クリップボードにコピー(&I)": the selected cells as drawn,
  // to the system clipboard; only while a document is loaded.
  void CopySelectionAsPicture();
  // "迷路作成(&M)": a maze over the selection, walls of the selected tile.
  void MakeMaze();
  // "全画面迷路作成(&M)": a maze over columns 0..177 and rows 0..27 before
  // widening, with the view scrolled to the stage's top-left.
  void MakeStageMaze();
  // "この位置からテストプレイ(&T)": hands the clicked stage cell to the hook.
  void TestPlayFromClickedCell();
  void PlayFromClickedCell();
  // "敵などの残数の表示(&N)".
  void ShowRemainingCounts();
  // "クリップボード(&C)" / Ctrl+F1: shows or hides the clipboard view.
  void ToggleClipboardView();

  // Test play from the clicked cell; the menu item is enabled once it is set.
  void SetTestPlayFromCell(std::function<void(CellPos)> run);
  // "ここからプレイ(&L)" plays the stage in the editor from the clicked cell.
  void SetPlayFromCell(std::function<void(CellPos)> run);

  QMenu& selectionMenu() { return *selectionMenu_; }
  QMenu& mapMenu() { return *mapMenu_; }
  const TileClipboard& clipboard() const { return clipboard_; }
  TileClipboard& clipboard() { return clipboard_; }
  ClipboardView& clipboardView() { return *clipboardView_; }
  RemainingCountReport& remainingCountReport() { return *report_; }
  BulkMapCommands& bulk() { return *bulk_; }

 private:
  void BuildSelectionMenu();
  void BuildMapMenu();
  QAction* AddItem(QMenu& menu, const char* caption, void (MapEditCommands::*handler)());
  QAction* AddItem(QMenu& menu, const char* caption, void (BulkMapCommands::*handler)());
  // Ends a selection command: the selection is switched off and its
  // outline goes (the edit layer shows the changed cells).
  void FinishSelectionEdit();
  // Empties the cells of a selection by tile as one step.
  void EmptySelectedCells(const char* name, MarkRule rule);
  // A change of the stage through the edit layer, as one named step.
  void RecordEdit(const char* name, const std::function<void(StageDocument&)>& change,
                  MarkRule rule = MarkRule::WhenChanged);
  // The newest pen cell the pen undo takes back, if any.
  std::optional<CellChange> PenCellToTakeBack() const;

  const StageDocument& doc_;
  MapPage& page_;
  TileClipboard clipboard_;
  std::function<void(CellPos)> testPlayFromCell_;
  std::function<void(CellPos)> playFromCell_;
  QAction* play_ = nullptr;
  BulkMapCommands* bulk_;
  RemainingCountReport* report_;
  ClipboardView* clipboardView_;
  QMenu* selectionMenu_;
  QMenu* mapMenu_;
  QAction* copyPicture_ = nullptr;
  QAction* testPlay_ = nullptr;
};

} // namespace zt
