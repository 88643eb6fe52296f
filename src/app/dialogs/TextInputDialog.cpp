#include "app/dialogs/TextInputDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zt {

TextInputDialog::TextInputDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  label_ = new QLabel(this);
  field_ = new QLineEdit(this);
  field_->setMinimumWidth(260);

  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("キャンセル", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(field_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QString> TextInputDialog::Ask(const QString& prompt) {
  setWindowTitle(prompt);
  label_->setText(prompt);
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
