#include "app/window/FtpCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/dialogs/SplashWindow.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/ftp/FtpSettingsWindow.h"
#include "app/ftp/FtpWindow.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindow.h"
#include "net/core/FtpError.h"

#include <QUrl>

#include <stdexcept>

namespace zt {

FtpCommands::FtpCommands(MainWindow& window) : QObject(&window), window_(window) {
  settingsWindow_ = new FtpSettingsWindow(
      window.config(), [&window](const std::string& text) { window.dialogs().Notify(text); }, &window);
  FtpWindowServices services;
  services.notify = [&window](const std::string& text) { window.dialogs().Notify(text); };
  services.confirmRemove = [&window](const std::string& text) {
    return window.dialogs().Ask({"Remove", text, Buttons::YesNo, Icon::Question}) == Answer::Yes;
  };
  services.askText = [&window](const QString& prompt) { return window.textInput().Ask(prompt); };
  services.openLocal = [&window](const std::string& path) {
    window.OpenWithDesktop(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
  services.document = [&window]() -> const StageDocument& { return window.document(); };
  services.uploadRequest = [&window] {
    window.TakeSettings(); // the page is written with the settings as they stand
    const AppConfig& config = window.config();
    return FtpUploadRequest{config.PageOptionsNow(), {}, config.Read(keys::kHtmlDir), config.programFolder(), ""};
  };
  services.programFolder = window.config().programFolder();
  ftpWindow_ = new FtpWindow(std::move(services), &window);
  KeepOwnedWindowPlace(*settingsWindow_, window, window.config(), "FtpSettingsWindow", OwnedPlace::Middle);
  KeepOwnedWindowPlace(*ftpWindow_, window, window.config(), "FtpWindow", OwnedPlace::Middle);
}

void FtpCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::Upload, [this] { window_.RunCommand([this] { ShowUpload(); }); });
  commands.Bind(Command::FtpSettings, [this] { window_.RunCommand([this] { ShowFtpSettings(); }); });
}

void FtpCommands::ShowFtpSettings() { settingsWindow_->Present(); }

void FtpCommands::ShowUpload() {
  if (!window_.document().loaded) return;
  const AppConfig& config = window_.config();
  FtpConnectionSettings settings;
  settings.userName = config.Read(keys::kFtpUser);
  settings.password = config.Read(keys::kFtpPassword);
  settings.server = config.Read(keys::kFtpServer);
  settings.port = config.Read(keys::kFtpPort);
  settings.passive = config.Read(keys::kFtpPassive);
  settings.current = config.Read(keys::kFtpCurrent);
  settings.tls = config.Read(keys::kFtpTls);
  // The splash goes with this scope, also when the preparation fails.
  SplashWindow splash;
  splash.show();
  splash.SetGauge(50);
  try {
    ftpWindow_->PrepareFtpWindow(window_.document(), settings, config.Read(keys::kHtmlDir),
                                 config.Read(keys::kPagePlayer));
  } catch (const FtpError& e) {
    throw std::runtime_error(e.FullText());
  }
  splash.SetGauge(100);
  ftpWindow_->show();
  ftpWindow_->raise();
}

} // namespace zt
