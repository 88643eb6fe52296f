/*
 * Quick saves write the project into a folder under the configured data folder under a name the
 * user types, and a project browser lists them for reopening. The browser's click and open signals
 * are run through the window's calls, and opening goes through FileCommands like any other opened
 * file.
 */
#include "app/window/QuickSaveCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/shell/ProjectBrowser.h"
#include "app/shell/core/ProjectKind.h"
#include "app/shell/core/QuickSaveFolder.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "formats/Dialogs.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

namespace zt {

QuickSaveCommands::QuickSaveCommands(QWidget& window, Services services)
    : services_(std::move(services)), browser_(new ProjectBrowser(&window)) {
  // The browser's place is remembered in the configuration under "ProjectBrowser".
  KeepOwnedWindowPlace(*browser_, window, services_.config, "ProjectBrowser", OwnedPlace::Middle);
  QObject::connect(browser_, &ProjectBrowser::entryClicked, browser_,
                   [this] { services_.calls.run([this] { ShowChosenKind(); }); });
  QObject::connect(browser_, &ProjectBrowser::openRequested, browser_,
                   [this] { services_.calls.run([this] { OpenChosen(); }); });
}

void QuickSaveCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::QuickSave, [this] { QuickSave(); });
  commands.Bind(Command::OpenQuickSave, [this] { ShowQuickSaves(); });
}

std::string QuickSaveCommands::Folder() const { return QuickSaveFolder(services_.config.Read(keys::kDataDir)); }

void QuickSaveCommands::QuickSave() {
  const auto name = services_.textInput.Ask(QString::fromUtf8("保存する名前（任意）を入力してください。"));
  // Cancelling the name prompt saves nothing.
  if (!name) return;
  const std::string path = PrepareQuickSavePath(Folder(), name->toStdString());
  // An existing file is overwritten only when the user answers Yes.
  if (FileExists(path)) {
    const Answer answer =
        services_.dialogs.Ask({"確認", "上書きします。よろしいですか？\n\n- " + path, Buttons::YesNo, Icon::None});
    if (answer != Answer::Yes) return;
  }
  // A failed write ends here without the saved message.
  if (!services_.files.WriteProjectFile(path, {})) return;
  services_.calls.status(QString::fromStdString("保存しました - " + path));
}

void QuickSaveCommands::ShowQuickSaves() {
  browser_->Fill(ListQuickSaves(Folder()));
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

void QuickSaveCommands::ShowChosenKind() {
  const auto entry = browser_->selected();
  if (!entry) return;
  // Reads the chosen file as text lines and shows the project kind they describe.
  browser_->ShowKind(QString::fromStdString(ProjectKindLabel(ReadTextLines(Folder() + entry->fileName))));
}

void QuickSaveCommands::OpenChosen() {
  const auto entry = browser_->selected();
  if (!entry) return;
  // Unsaved changes are given up without a question. A read that fails with
  // an error leaves the browser open (the error ends this command here); a
  // read that stopped, at a wrong password say, hides it.
  services_.files.OpenByExtension(Folder() + entry->fileName);
  browser_->hide();
}

} // namespace zt
