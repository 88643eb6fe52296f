/*
 * A modal dialog with one masked field that asks for a password.
 */
#include "app/dialogs/PasswordDialog.h"

#include "app/dialogs/FieldDialogLayout.h"

#include <QLabel>
#include <QLineEdit>

namespace zt {

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("パスワードダイアログ");
  setModal(true);

  field_ = new QLineEdit(this);
  field_->setEchoMode(QLineEdit::Password);
  field_->setStyleSheet("lineedit-password-character: 42;"); // "*"
  field_->setMinimumWidth(220);

  LayOutFieldDialog(this, new QLabel("パスワードの入力 :", this), field_);
}

// The field is never cleared, so it still holds the last entry; selecting it all lets new typing
// replace it. Returns nullopt on cancel.
std::optional<QString> PasswordDialog::Ask() {
  field_->setFocus();
  field_->selectAll();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return field_->text();
}

} // namespace zt
