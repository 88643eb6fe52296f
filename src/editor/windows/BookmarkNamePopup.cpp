/*
 * A frameless popup with a name edit and an add button. Open fills it and places it on the screen.
 * The button and Enter in the edit both run Choose, which hides the popup and emits the text as it
 * stands.
 */
#include "editor/windows/BookmarkNamePopup.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zt {

BookmarkNamePopup::BookmarkNamePopup(QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName("AddSioriName");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  edit_ = new QLineEdit(QString::fromUtf8("しおり1"), this);
  edit_->setObjectName("Edit32");
  edit_->setToolTip(QString::fromUtf8("しおりの名前"));
  button_ = new QPushButton(QString::fromUtf8("追加(&O)"), this);
  button_->setObjectName("Button11");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(edit_);
  layout->addWidget(button_);
  connect(button_, &QPushButton::clicked, this, &BookmarkNamePopup::Choose);
  connect(edit_, &QLineEdit::returnPressed, this, &BookmarkNamePopup::Choose);
}

void BookmarkNamePopup::Open(QPoint screenPos, const QString& proposedName) {
  edit_->setText(proposedName);
  // Selecting the whole proposed name lets the first keystroke replace it.
  edit_->selectAll();
  adjustSize();
  move(screenPos);
  show();
  edit_->setFocus();
}

void BookmarkNamePopup::Choose() {
  // Hiding comes first, so listeners of nameChosen find the popup already closed.
  hide();
  emit nameChosen(edit_->text());
}

} // namespace zt
