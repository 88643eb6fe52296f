/*
 * Edits the FTP keys of the configuration. Present shows the window and then refills every field
 * from the stored keys, so edits that were not saved are dropped each time it opens. Saving writes
 * all seven keys in form order. If a write throws, the message goes to the notify callback and the
 * window stays open.
 */
#include "app/ftp/FtpSettingsWindow.h"

#include "app/config/AppConfig.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>
#include <exception>
#include <utility>

namespace zt {

// A window of its parent, which it stays above.
FtpSettingsWindow::FtpSettingsWindow(AppConfig& config, std::function<void(const std::string&)> notify, QWidget* parent)
    : QWidget(parent, Qt::Dialog), config_(config), notify_(std::move(notify)) {
  setObjectName("FtpSettingsWindow");
  setWindowTitle(QString::fromUtf8("FTP設定"));
  auto* form = new QFormLayout(this);
  user_ = new QLineEdit(this);
  password_ = new QLineEdit(this);
  password_->setStyleSheet("QLineEdit { lineedit-password-character: 42; }"); // masked with "*"
  password_->setEchoMode(QLineEdit::Password);
  server_ = new QLineEdit(this);
  port_ = new QSpinBox(this);
  port_->setRange(INT_MIN, INT_MAX); // the field has no bounds of its own
  passive_ = new QCheckBox(QString::fromUtf8("パッシブモード"), this);
  current_ = new QLineEdit(this);
  tls_ = new QCheckBox(QString::fromUtf8("FTPS (TLS)"), this);
  // Named after the keys they edit.
  user_->setObjectName("username");
  password_->setObjectName("password");
  server_->setObjectName("server");
  port_->setObjectName("port");
  passive_->setObjectName("passive");
  current_->setObjectName("current");
  tls_->setObjectName("tls");
  form->addRow(QString::fromUtf8("ユーザ名"), user_);
  form->addRow(QString::fromUtf8("パスワード"), password_);
  form->addRow(QString::fromUtf8("FTPサーバー"), server_);
  form->addRow(QString::fromUtf8("ポート"), port_);
  form->addRow(passive_);
  form->addRow(QString::fromUtf8("カレントディレクトリ"), current_);
  form->addRow(tls_);
  auto* save = new QPushButton(QString::fromUtf8("設定の保存(&S)"), this);
  save->setObjectName("Button1");
  save->setAutoDefault(true); // Enter on the focused button saves
  form->addRow(save);
  connect(save, &QPushButton::clicked, this, &FtpSettingsWindow::SaveSettings);
  // The width is fixed at 360 px, and the height follows the form's size hint.
  resize(360, sizeHint().height());
}

void FtpSettingsWindow::Present() {
  show();
  raise();
  activateWindow();
  // The fields are filled after the window is shown, from the values stored now, and this happens
  // on every call.
  user_->setText(QString::fromStdString(config_.Read(keys::kFtpUser)));
  password_->setText(QString::fromStdString(config_.Read(keys::kFtpPassword)));
  server_->setText(QString::fromStdString(config_.Read(keys::kFtpServer)));
  port_->setValue(config_.Read(keys::kFtpPort));
  passive_->setChecked(config_.Read(keys::kFtpPassive));
  current_->setText(QString::fromStdString(config_.Read(keys::kFtpCurrent)));
  tls_->setChecked(config_.Read(keys::kFtpTls));
}

void FtpSettingsWindow::SaveSettings() {
  try {
    config_.Write(keys::kFtpUser, user_->text().toStdString());
    config_.Write(keys::kFtpPassword, password_->text().toStdString());
    config_.Write(keys::kFtpServer, server_->text().toStdString());
    config_.Write(keys::kFtpPort, port_->value());
    config_.Write(keys::kFtpPassive, passive_->isChecked());
    config_.Write(keys::kFtpCurrent, current_->text().toStdString());
    config_.Write(keys::kFtpTls, tls_->isChecked());
  } catch (const std::exception& e) {
    notify_(e.what());
    return;
  }
  // The window hides only when every write succeeded.
  hide();
}

} // namespace zt
