#pragma once
// The map page's tile tools beyond the pen, fill, rectangle and selection:
// find and replace of tiles, filling the selection, mirroring the selection
// or the clipboard, and the pen's stamp mode. Each change of the document
// is one step of the edit layer.

#include "document/TileMirror.h"

#include <QObject>

class QWidget;

namespace zt {

class MapEditCommands;
class MapPage;
class TileReplaceDialog;

class TileToolCommands : public QObject {
  Q_OBJECT

 public:
  // `window` parents the dialog and the commands.
  TileToolCommands(MapPage& page, MapEditCommands& edit, QWidget* window);

  // "タイルの置換": asks with the dialog, then replaces as one step.
  void FindAndReplace();
  // The selected cells filled with the selected tile; the selection goes.
  void FillSelection();
  // With a selection, its stage cells are mirrored in place (a selection by
  // tile mirrors the block framing it, and goes); without one, the
  // clipboard is.
  void Flip(Mirror mirror);
  // Stamp mode of the pen on or off; a transparent stamp leaves the cells
  // under the block's empty cells as they are.
  void SetStamp(bool on, bool transparent = false);

  TileReplaceDialog& replaceDialog() { return *dialog_; }

 signals:
  // The main status bar's simple text.
  void statusText(const QString& text);

 private:
  MapPage& page_;
  MapEditCommands& edit_;
  TileReplaceDialog* dialog_;
};

} // namespace zt
