#pragma once
// The FTP settings window: the six settings of the connection and the
// "FTPS (TLS)" switch, kept in the configuration file.

#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace zt {

class AppConfig;

class FtpSettingsWindow : public QWidget {
  Q_OBJECT

 public:
  // `notify` shows a message, such as a configuration file that cannot be written.
  FtpSettingsWindow(AppConfig& config, std::function<void(const std::string&)> notify, QWidget* parent = nullptr);

  // Shows the window, then fills the fields from the configuration file.
  void Present();
  // "設定の保存(&S)": the fields into the file, then the window hides; a file
  // that cannot be written is reported and the window stays with the fields.
  void SaveSettings();

 private:
  AppConfig& config_;
  std::function<void(const std::string&)> notify_;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* server_ = nullptr;
  QSpinBox* port_ = nullptr;
  QCheckBox* passive_ = nullptr;
  QLineEdit* current_ = nullptr;
  QCheckBox* tls_ = nullptr;
};

} // namespace zt
