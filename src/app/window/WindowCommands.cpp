/*
 * Binds the main window's own commands to the parts they act on. Each lambda captures references
 * from WindowCommandParts, so those parts must outlive the bindings. The toolbar-lock check mark,
 * the toolbars' movability and the stored allow-drag option are kept in agreement: the command
 * writes the option, and ApplyStoredToolbarLock reads it back at start.
 */
#include "app/window/WindowCommands.h"

#include "app/config/AppConfig.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/CommandTable.h"
#include "app/window/DocumentSetup.h"
#include "app/window/MessagePanel.h"
#include "app/window/RelatedFilesPanel.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/pattern/PictureBytes.h"
#include "formats/Dialogs.h"
#include "formats/TextFile.h"

#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QToolBar>

namespace zt {

namespace {

void SetToolbarsMovable(CommandTable& commands, bool movable) {
  for (QToolBar* toolbar : commands.toolbars()) toolbar->setMovable(movable);
  // The selector bar gets the same setting through its own accessor.
  commands.selectorBar()->setMovable(movable);
}

// The window as it shows on the screen, frame included, into screenshot.bmp
// of the program folder.
void SaveScreenshot(const QMainWindow& window, const AppConfig& config) {
  QScreen* screen = window.screen();
  // Without a screen, the command does nothing.
  if (!screen) return;
  const QRect area = window.frameGeometry();
  // Window id 0 grabs from the screen, so whatever covers the frame rectangle is captured too.
  const auto bytes =
      EncodePicture(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(), "BMP");
  // If encoding fails, nothing is written and an earlier screenshot stays as it was.
  if (bytes) WriteFileAtomically(config.programFolder() + "screenshot.bmp", *bytes);
}

} // namespace

void BindWindowCommands(const WindowCommandParts& parts) {
  CommandTable& c = parts.commands;
  // New opens its menu of patterns at the mouse pointer.
  c.Bind(Command::New, [&c] { c.newDocumentMenu()->popup(QCursor::pos()); });
  c.Bind(Command::Exit, [&window = parts.window] { window.close(); });
  c.Bind(Command::SaveScreenshot, [&window = parts.window, &config = parts.config] { SaveScreenshot(window, config); });
  c.Bind(Command::GoToStart, [&setup = parts.setup] { setup.GoStartingPlace(); });
  c.Bind(Command::Refresh, [&map = parts.map, &accessories = parts.accessories, &dialogs = parts.dialogs] {
    map.UpdateMapStatus();
    map.view().Redraw();
    accessories.StageChanged();
    dialogs.Log("Refresh..");
  });
  c.Bind(Command::ShowMessages, [&messages = parts.messages] { messages.Toggle(); });
  // Toggles the panel: a hidden panel shows and a shown one hides.
  c.Bind(Command::ShowRelatedFiles, [&files = parts.relatedFiles] { files.setVisible(files.isHidden()); });
  c.Bind(Command::ReloadPattern, [&setup = parts.setup] { setup.ReloadPattern(); });
  c.Bind(Command::FixToolbars, [&c, &config = parts.config] {
    // Checked means fixed, so draggable is its negation; for example, checking it stores false
    // under kAllowDrag.
    const bool draggable = !c.action(Command::FixToolbars)->isChecked();
    SetToolbarsMovable(c, draggable);
    config.Write(keys::kAllowDrag, draggable);
  });
  c.Bind(Command::Options, parts.showOptions);
  c.Bind(Command::About, parts.showAbout);
}

void ApplyStoredToolbarLock(CommandTable& commands, const AppConfig& config) {
  const bool draggable = config.Read(keys::kAllowDrag);
  // The check mark is the inverse of the stored value, as in the command above.
  commands.action(Command::FixToolbars)->setChecked(!draggable);
  SetToolbarsMovable(commands, draggable);
}

} // namespace zt
