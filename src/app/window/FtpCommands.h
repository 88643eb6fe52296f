#pragma once
// The FTP commands of the main window: "アップロード(&U)" prepares and shows
// the FTP window, "&FTP設定" the FTP settings window. Both windows are made
// once, with the command group.

#include <QObject>

#include "app/window/WindowCalls.h"

#include <functional>

namespace zt {

class AppConfig;
class CommandTable;
class DesktopServices;
class Dialogs;
class FtpSettingsWindow;
class FtpWindow;
class StageDocument;
class TextInputDialog;

// A child of the main window, which owns it.
class FtpCommands : public QObject {
  Q_OBJECT

 public:
  // What the commands need of the editor: `calls.takeSettings` brings the
  // settings page's values into the document before the page is written.
  struct Services {
    AppConfig& config;
    Dialogs& dialogs;
    TextInputDialog& textInput;
    DesktopServices& desktop;
    const StageDocument& document;
    WindowCalls calls;
  };
  // The two windows are owned by `window` and kept where the user left them.
  FtpCommands(QWidget& window, Services services);

  void Bind(CommandTable& commands);
  void ShowUpload();
  void ShowFtpSettings();

  FtpWindow& ftpWindow() { return *ftpWindow_; }
  FtpSettingsWindow& settingsWindow() { return *settingsWindow_; }

 private:
  Services services_;
  FtpSettingsWindow* settingsWindow_ = nullptr; // children of the main window
  FtpWindow* ftpWindow_ = nullptr;
};

} // namespace zt
