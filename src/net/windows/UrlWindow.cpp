/*
 * Builds a non-modal dialog with an address field, an OK button and a cancel button. OK or Return
 * hides the window and emits the text as typed; cancel only hides it. The field is never cleared,
 * so Present shows the last address again.
 */
#include "net/windows/UrlWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

// A window of its parent, which it stays above.
UrlWindow::UrlWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("URLForm");
  setWindowTitle("HTMLファイルのURLを入力してください");
  auto* note = new QLabel("他の人が作ったものは無断で使わないようにしましょう。", this);
  edit_ = new QLineEdit("http://", this);
  edit_->setObjectName("Edit1");
  edit_->setMinimumWidth(360);
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("Button1");
  ok_->setDefault(true);
  cancel_ = new QPushButton("キャンセル", this);
  cancel_->setObjectName("Button2");
  connect(ok_, &QPushButton::clicked, this, &UrlWindow::ChooseUrl);
  connect(edit_, &QLineEdit::returnPressed, this, &UrlWindow::ChooseUrl);
  connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addWidget(edit_);
  layout->addLayout(buttons);
  // The fixed size constraint sizes the window to its layout's hint and stops the user from
  // resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UrlWindow::Present() {
  show();
  raise();
  activateWindow();
  // Focus goes to the field so the user can type at once.
  edit_->setFocus();
}

void UrlWindow::ChooseUrl() {
  // Hides before emitting, so a slot connected to urlChosen finds the window already hidden.
  hide();
  emit urlChosen(edit_->text());
}

} // namespace zt
