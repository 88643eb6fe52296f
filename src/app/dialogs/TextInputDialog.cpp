/*
 * A modal dialog with one label and one field that asks for a line of text.
 */
#include "app/dialogs/TextInputDialog.h"

#include "app/dialogs/FieldDialogLayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace zt {

TextInputDialog::TextInputDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  label_ = new QLabel(this);
  field_ = new QLineEdit(this);
  field_->setMinimumWidth(260);

  LayOutFieldDialog(this, label_, field_);
}

std::optional<QString> TextInputDialog::Ask(const QString& prompt) {
  setWindowTitle(prompt);
  label_->setText(prompt);
  // The dialog is resized to the new prompt first, so centring uses its real frame size. Without a
  // primary screen it stays where it was.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = frameGeometry();
    area.moveCenter(screen->availableGeometry().center());
    move(area.topLeft());
  }
  field_->setFocus();
  field_->selectAll();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return field_->text();
}

} // namespace zt
