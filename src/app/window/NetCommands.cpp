/*
 * Holds two web commands. LoadFromNet requires the map page and a chance to save, then presents
 * the URL window, and a chosen URL is imported into the document through the shared HTTP client as
 * a command. CheckVersion fetches the version file from the configured URL, says whether it
 * announces another version, and presents the version window only after a fetch that worked.
 */
#include "app/window/NetCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "app/window/FileCommands.h"
#include "document/ProductInfo.h"
#include "formats/Dialogs.h"
#include "net/core/HttpMessages.h"
#include "net/core/NetImport.h"
#include "net/core/VersionFile.h"
#include "net/windows/UrlLinkLabel.h"
#include "net/windows/UrlWindow.h"
#include "net/windows/VersionWindow.h"

#include <QUrl>

namespace zt {

NetCommands::NetCommands(QWidget& window, Services services)
    : QObject(&window), services_(std::move(services)), urlWindow_(new UrlWindow(&window)),
      versionWindow_(new VersionWindow(&window)) {
  // Both windows open in the middle of the main window, and their places are kept under the given
  // names.
  KeepOwnedWindowPlace(*urlWindow_, window, services_.config, "UrlWindow", OwnedPlace::Middle);
  KeepOwnedWindowPlace(*versionWindow_, window, services_.config, "VersionWindow", OwnedPlace::Middle);
  connect(urlWindow_, &UrlWindow::urlChosen, this, [this](const QString& url) {
    // The import runs through calls.run, so an error it throws is reported as a notice.
    services_.calls.run([this, url] {
      // While another fetch waits the import would be refused: keep the
      // document's state as it is.
      if (http_.busy()) {
        services_.dialogs.Notify(kFetchBusyMessage);
        return;
      }
      ImportPageFromUrl(url.toStdString());
    });
  });
  connect(&versionWindow_->downloadLink(), &UrlLinkLabel::clicked, this, [this](const QString& target) {
    OpenOnDesktop(services_.desktop, services_.dialogs, QUrl::fromUserInput(target));
  });
}

void NetCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::LoadHtmlFromNet, [this] { LoadFromNet(); });
  commands.Bind(Command::CheckVersion, [this] { CheckVersion(); });
}

void NetCommands::LoadFromNet() {
  if (!services_.mapPageShown()) {
    services_.dialogs.Notify("「マップ」タブを選択してから実行してください。");
    return;
  }
  // If the user cancels the save prompt, the URL window is not opened.
  if (!services_.files.AskToSaveModified()) return;
  urlWindow_->Present();
}

void NetCommands::ImportPageFromUrl(const std::string& url) {
  // An import that stops keeps the open document, and its mark too, so that
  // closing still offers to save it.
  FileContext context = services_.calls.fileContext();
  // The zt:: qualifier is needed because the member function of the same name hides the free
  // function.
  zt::ImportPageFromUrl(services_.document, url, context, http_);
}

void NetCommands::CheckVersion() {
  if (CheckLatestVersion()) versionWindow_->Present();
}

bool NetCommands::CheckLatestVersion() {
  const FetchResult result = http_.GetUrlText(services_.config.Read(keys::kVersionUrl));
  if (!result.ok) {
    services_.dialogs.Notify(result.error);
    return false;
  }
  const VersionInfo info = ReadVersionFile(result.text);
  // The version window is filled whether or not another version was announced.
  if (AnnouncesOtherVersion(info, kVersionText)) services_.dialogs.Notify("最新バージョンが出ています。");
  versionWindow_->ShowVersion(info);
  return true;
}

} // namespace zt
