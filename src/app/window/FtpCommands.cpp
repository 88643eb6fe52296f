/*
 * Builds the FTP settings window and the FTP window once, at construction, as children of the main
 * window, and shows them on command. The FTP window receives its dialogs, text prompts, desktop
 * opening, the current document and the upload request through FtpWindowServices callbacks that
 * capture references to these services, so those objects must outlive the window. Showing the
 * upload prepares the FTP window from the configured connection settings behind a splash before it
 * appears.
 */
#include "app/window/FtpCommands.h"

#include "app/config/AppConfig.h"
#include "app/dialogs/OwnedWindowPlacement.h"
#include "app/dialogs/SplashWindow.h"
#include "app/dialogs/TextInputDialog.h"
#include "app/ftp/FtpSettingsWindow.h"
#include "app/ftp/FtpWindow.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "formats/Dialogs.h"
#include "net/core/FtpError.h"

#include <QUrl>

#include <stdexcept>

namespace zt {

FtpCommands::FtpCommands(QWidget& window, Services services) : QObject(&window), services_(std::move(services)) {
  AppConfig& config = services_.config;
  Dialogs& dialogs = services_.dialogs;
  // Both windows get `window` as their Qt parent, which deletes them, so the raw pointers stay
  // usable as long as the main window lives.
  settingsWindow_ = new FtpSettingsWindow(
      config, [&dialogs](const std::string& text) { dialogs.Notify(text); }, &window);
  FtpWindowServices ftp;
  ftp.notify = [&dialogs](const std::string& text) { dialogs.Notify(text); };
  ftp.confirmRemove = [&dialogs](const std::string& text) {
    return dialogs.Ask({"Remove", text, Buttons::YesNo, Icon::Question}) == Answer::Yes;
  };
  ftp.askText = [&input = services_.textInput](const QString& prompt) { return input.Ask(prompt); };
  ftp.openLocal = [&desktop = services_.desktop, &dialogs](const std::string& path) {
    OpenOnDesktop(desktop, dialogs, QUrl::fromLocalFile(QString::fromStdString(path)));
  };
  ftp.document = [&doc = services_.document]() -> const StageDocument& { return doc; };
  // Called each time an upload is requested, so the page options, HTML folder and program folder
  // are read at that moment, not at construction.
  ftp.uploadRequest = [this, &config] {
    services_.calls.takeSettings(); // the page is written with the settings as they stand
    return FtpUploadRequest{config.PageOptionsNow(), {}, config.Read(keys::kHtmlDir), config.programFolder(), ""};
  };
  ftp.programFolder = config.programFolder();
  ftpWindow_ = new FtpWindow(std::move(ftp), &window);
  KeepOwnedWindowPlace(*settingsWindow_, window, config, "FtpSettingsWindow", OwnedPlace::Middle);
  KeepOwnedWindowPlace(*ftpWindow_, window, config, "FtpWindow", OwnedPlace::Middle);
}

void FtpCommands::Bind(CommandTable& commands) {
  commands.Bind(Command::Upload, [this] { ShowUpload(); });
  commands.Bind(Command::FtpSettings, [this] { ShowFtpSettings(); });
}

void FtpCommands::ShowFtpSettings() { settingsWindow_->Present(); }

// Nothing happens without a loaded document. The connection settings are read from the
// configuration on every call, so changes made in the settings window apply to the next upload.
void FtpCommands::ShowUpload() {
  if (!services_.document.loaded) return;
  const AppConfig& config = services_.config;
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
    ftpWindow_->PrepareFtpWindow(services_.document, settings, config.Read(keys::kHtmlDir),
                                 config.Read(keys::kPagePlayer));
  } catch (const FtpError& e) {
    throw std::runtime_error(e.FullText());
  }
  splash.SetGauge(100);
  ftpWindow_->show();
  ftpWindow_->raise();
}

} // namespace zt
