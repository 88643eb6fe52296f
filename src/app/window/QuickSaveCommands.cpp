#include "app/window/QuickSaveCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/shell/ProjectBrowser.h"
#include "app/shell/core/ProjectKind.h"
#include "app/shell/core/QuickSaveFolder.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/MainWindow.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

namespace zt {

QuickSaveCommands::QuickSaveCommands(MainWindow& window) : window_(window), browser_(new ProjectBrowser(&window)) {
  KeepOwnedWindowPlace(*browser_, window, window.config(), "ProjectBrowser", OwnedPlace::Middle);
  QObject::connect(browser_, &ProjectBrowser::entryClicked, browser_,
                   [this] { window_.RunCommand([this] { ShowChosenKind(); }); });
  QObject::connect(browser_, &ProjectBrowser::openRequested, browser_,
                   [this] { window_.RunCommand([this] { OpenChosen(); }); });
}

void QuickSaveCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::QuickSave, [this] { window_.RunCommand([this] { ESaveExecute(); }); });
  commands.Bind(Command::OpenQuickSave, [this] { window_.RunCommand([this] { EOpenExecute(); }); });
}

std::string QuickSaveCommands::Folder() const { return QuickSaveFolder(window_.config().Read(keys::kDataDir)); }

void QuickSaveCommands::ESaveExecute() {
  const auto name = window_.textInput().Ask(QString::fromUtf8("保存する名前（任意）を入力してください。"));
  if (!name) return;
  const std::string path = PrepareQuickSavePath(Folder(), name->toStdString());
  if (FileExists(path)) {
    const Answer answer =
        window_.dialogs().Ask({"確認", "上書きします。よろしいですか？\n\n- " + path, Buttons::YesNo, Icon::None});
    if (answer != Answer::Yes) return;
  }
  FileContext context = window_.MakeFileContext();
  if (!WriteProject(window_.document(), path, {}, context)) return;
  window_.SetStatusText(QString::fromStdString("保存しました - " + path));
}

void QuickSaveCommands::EOpenExecute() {
  browser_->Fill(ListQuickSaves(Folder()));
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

void QuickSaveCommands::ShowChosenKind() {
  const auto entry = browser_->selected();
  if (!entry) return;
  browser_->ShowKind(QString::fromStdString(ProjectKindLabel(ReadTextLines(Folder() + entry->fileName))));
}

void QuickSaveCommands::OpenChosen() {
  const auto entry = browser_->selected();
  if (!entry) return;
  // Unsaved changes are given up without a question. A read that fails with
  // an error leaves the browser open (the error ends this command here); a
  // read that stopped, at a wrong password say, hides it.
  window_.fileCommands().OpenByExtension(Folder() + entry->fileName);
  browser_->hide();
}

} // namespace zt
