#pragma once
// The FTP commands of the main window: "アップロード(&U)" prepares and shows
// the FTP window, "&FTP設定" the FTP settings window. Both windows are made
// once, with the command group.

#include <QObject>

namespace zt {

class CommandTable;
class FtpSettingsWindow;
class FtpWindow;
class MainWindow;

// A child of the main window, which owns it.
class FtpCommands : public QObject {
  Q_OBJECT

 public:
  explicit FtpCommands(MainWindow& window);

  void Bind(CommandTable& commands);
  void ShowUpload();
  void ShowFtpSettings();

  FtpWindow& ftpWindow() { return *ftpWindow_; }
  FtpSettingsWindow& settingsWindow() { return *settingsWindow_; }

 private:
  MainWindow& window_;
  FtpSettingsWindow* settingsWindow_ = nullptr; // children of the main window
  FtpWindow* ftpWindow_ = nullptr;
};

} // namespace zt
