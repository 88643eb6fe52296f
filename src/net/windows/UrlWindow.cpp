#include "net/windows/UrlWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

UrlWindow::UrlWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("URLForm");
  setWindowTitle("HTMLファイルのURLを入力してください");
  auto* note = new QLabel("他の人が作ったものは無断で使わないようにしましょう。", this);
  edit_ = new QLineEdit("http://", this);
  edit_->setObjectName("Edit1");
  edit_->setMinimumWidth(360);
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("Button1");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &UrlWindow::Button1Click);
  connect(edit_, &QLineEdit::returnPressed, this, &UrlWindow::Button1Click);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addWidget(edit_);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UrlWindow::Present() {
  show();
  raise();
  activateWindow();
  edit_->setFocus();
}

void UrlWindow::Button1Click() {
  hide();
  emit urlChosen(edit_->text());
}

} // namespace zt
