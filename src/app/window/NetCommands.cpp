#include "app/window/NetCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/window/CommandTable.h"
#include "app/window/FileCommands.h"
#include "app/window/MainWindow.h"
#include "app/window/PageControl.h"
#include "document/ProductInfo.h"
#include "net/core/HttpMessages.h"
#include "net/core/NetImport.h"
#include "net/core/VersionFile.h"
#include "net/windows/UrlLinkLabel.h"
#include "net/windows/UrlWindow.h"
#include "net/windows/VersionWindow.h"

#include <QUrl>

namespace zt {

NetCommands::NetCommands(MainWindow& window)
    : QObject(&window), window_(window), urlWindow_(new UrlWindow(&window)),
      versionWindow_(new VersionWindow(&window)) {
  KeepOwnedWindowPlace(*urlWindow_, window, window.config(), "UrlWindow", OwnedPlace::Middle);
  KeepOwnedWindowPlace(*versionWindow_, window, window.config(), "VersionWindow", OwnedPlace::Middle);
  connect(urlWindow_, &UrlWindow::urlChosen, this, [this](const QString& url) {
    window_.RunCommand([this, url] {
      // While another fetch waits the import would be refused: keep the
      // document's state as it is.
      if (http_.busy()) {
        window_.dialogs().Notify(kFetchBusyMessage);
        return;
      }
      ImportPageFromUrl(url.toStdString());
    });
  });
  connect(&versionWindow_->downloadLink(), &UrlLinkLabel::clicked, this,
          [this](const QString& target) { window_.OpenWithDesktop(QUrl::fromUserInput(target)); });
}

void NetCommands::Bind() {
  CommandTable& commands = window_.commands();
  commands.Bind(Command::LoadHtmlFromNet, [this] { window_.RunCommand([this] { GetFromNetExecute(); }); });
  commands.Bind(Command::CheckVersion, [this] { window_.RunCommand([this] { CheckVersion(); }); });
}

void NetCommands::GetFromNetExecute() {
  if (window_.currentPage() != kMapPage) {
    window_.dialogs().Notify("「マップ」タブを選択してから実行してください。");
    return;
  }
  if (!window_.fileCommands().AskToSaveModified()) return;
  urlWindow_->Present();
}

void NetCommands::ImportPageFromUrl(const std::string& url) {
  // An import that stops keeps the open document, and its mark too, so that
  // closing still offers to save it.
  FileContext context = window_.MakeFileContext();
  zt::ImportPageFromUrl(window_.document(), url, context, http_);
}

bool NetCommands::FetchUrlToFile(const std::string& url, const std::string& path) {
  return FetchPictureFile(http_, window_.dialogs(), url, path);
}

void NetCommands::CheckVersion() {
  if (CheckLatestVersion()) versionWindow_->Present();
}

bool NetCommands::CheckLatestVersion() {
  const FetchResult result = http_.GetUrlText(window_.config().Read(keys::kVersionUrl));
  if (!result.ok) {
    window_.dialogs().Notify(result.error);
    return false;
  }
  const VersionInfo info = ReadVersionFile(result.text);
  if (AnnouncesOtherVersion(info, kVersionText)) window_.dialogs().Notify("最新バージョンが出ています。");
  versionWindow_->ShowVersion(info);
  return true;
}

} // namespace zt
