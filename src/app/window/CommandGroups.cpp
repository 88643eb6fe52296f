/*
 * Builds every command group of the main window in one constructor and binds each to the shared
 * command table. The map's edit commands are made first, in the initializer list, because the
 * clipboard view, the test play and play groups, the tile tools and history all work against them.
 * Quick save is owned through a unique_ptr, history, net and test play are reached later through
 * raw pointers, and the play and FTP groups are made and bound without being kept in any member.
 */
#include "app/window/CommandGroups.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/CommandTable.h"
#include "app/window/FtpCommands.h"
#include "app/window/HistoryCommands.h"
#include "app/window/NetCommands.h"
#include "app/window/PageControl.h"
#include "app/window/PlayCommands.h"
#include "app/window/QuickSaveCommands.h"
#include "app/window/TestPlayCommands.h"
#include "app/window/TileToolBindings.h"
#include "app/window/ZoomBindings.h"
#include "editor/core/DocumentEditor.h"
#include "editor/edit/ClipboardView.h"
#include "editor/edit/MapEditCommands.h"
#include "editor/edit/TileToolCommands.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QMainWindow>
#include <QPlainTextEdit>

namespace zt {

CommandGroups::CommandGroups(Parts parts)
    : mapEdit_(new MapEditCommands(parts.editor.document(), parts.map, parts.pattern, parts.dialogs, &parts.window)) {
  QMainWindow& window = parts.window;
  // The clipboard view belongs to the edit commands, so its placement can only be kept once
  // mapEdit_ exists; "ClipboardView" names its entry in the config.
  KeepOwnedWindowPlace(mapEdit_->clipboardView(), window, parts.config, "ClipboardView", OwnedPlace::Corner);
  // Also sets history_, so history() must not be used before the constructor gets here.
  BindEditCommands(parts);
  const StageDocument& doc = parts.editor.document();
  quickSave_ = std::make_unique<QuickSaveCommands>(
      window,
      QuickSaveCommands::Services{parts.config, parts.dialogs, parts.textInput, parts.fileCommands, parts.calls});
  quickSave_->Bind(parts.commands);
  testPlay_ =
      new TestPlayCommands(window, {parts.config, parts.dialogs, parts.desktop, doc, parts.console, parts.calls});
  // Test play and the built-in player bind against *mapEdit_ as well as the table, which is why
  // mapEdit_ is made before either of them.
  testPlay_->Bind(parts.commands, *mapEdit_);
  (new PlayCommands(window, {parts.editor, parts.map.view(), parts.pattern, parts.dialogs, parts.files, parts.calls}))
      ->Bind(parts.commands, *mapEdit_);
  // The page check copies parts.currentPage into its lambda, because parts is a by-value argument
  // that ends with this constructor; it tells the net commands whether the map page shows.
  net_ = new NetCommands( // with the URL and version windows
      window, {parts.config, parts.dialogs, parts.desktop, parts.editor.documentToReplace(), parts.fileCommands,
               parts.calls, [currentPage = parts.currentPage] { return currentPage() == kMapPage; }});
  net_->Bind(parts.commands);
  // With the FTP settings window and the FTP window.
  (new FtpCommands(window, {parts.config, parts.dialogs, parts.textInput, parts.desktop, doc, parts.calls}))
      ->Bind(parts.commands);
}

// Defined here, where QuickSaveCommands is a complete type, so the unique_ptr can delete it.
CommandGroups::~CommandGroups() = default;

// Binds the clipboard and selection commands, then the tile tools, the zoom and history; the
// handlers hold edit and source by reference, so both must outlive the table's actions.
void CommandGroups::BindEditCommands(Parts& parts) {
  CommandTable& c = parts.commands;
  MapEditCommands& edit = *mapEdit_;
  QPlainTextEdit& source = parts.source;
  // On the HTML source page the clipboard commands act on its text.
  const auto onSource = [currentPage = parts.currentPage] { return currentPage() == kSourcePage; };
  // Cut, copy and paste ask for the page each time they run, not when bound, so one binding serves
  // both the source text and the map.
  c.Bind(Command::Cut, [&edit, &source, onSource] { onSource() ? source.cut() : edit.Cut(); });
  c.Bind(Command::Copy, [&edit, &source, onSource] { onSource() ? source.copy() : edit.Copy(); });
  c.Bind(Command::Paste, [&edit, &source, onSource] { onSource() ? source.paste() : edit.Paste(); });
  // Delete goes to the map selection on every page, unlike cut, copy and paste.
  c.Bind(Command::Delete, [&edit] { edit.DeleteSelection(); });
  c.Bind(Command::ShowRemainingCounts, [&edit] { edit.ShowRemainingCounts(); });
  c.Bind(Command::ShowClipboard, [&edit] { edit.ToggleClipboardView(); });
  // Runs the same toggle as ShowClipboard, so the key-only command and the menu item act alike.
  c.Bind(Command::ShowClipboardByKey, [&edit] { edit.ToggleClipboardView(); });
  // No member here keeps the tile tool commands once they are handed to BindTileTools.
  BindTileTools(c, *new TileToolCommands(parts.map, edit, &parts.window), parts.calls.status);
  BindZoomCommands(c, parts.map, parts.calls.status);
  // History gets the whole table in its constructor and binds its own commands through Bind() with
  // no arguments, unlike the other groups.
  history_ = new HistoryCommands(parts.window, c, parts.config, parts.editor, edit, parts.refreshCommands);
  history_->Bind();
}

} // namespace zt
