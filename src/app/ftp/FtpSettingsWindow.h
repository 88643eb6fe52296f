#pragma once
// The FTP settings window: the six settings of the connection and the
// "FTPS (TLS)" switch, kept in the configuration file.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace zt {

class AppConfig;

class FtpSettingsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FtpSettingsWindow(AppConfig& config, QWidget* parent = nullptr);

  // Shows the window, then fills the fields from the configuration file.
  void Present();
  // "設定の保存(&S)": the fields into the file, then the window hides.
  void Button1Click();

 private:
  AppConfig& config_;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* server_ = nullptr;
  QSpinBox* port_ = nullptr;
  QCheckBox* passive_ = nullptr;
  QLineEdit* current_ = nullptr;
  QCheckBox* tls_ = nullptr;
};

} // namespace zt
