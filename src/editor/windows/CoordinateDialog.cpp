/*
 * A modal dialog with spin boxes for x and y. OK reports through Dialogs either the map character
 * of the document's cell at that position or a message that the point lies outside the stage, then
 * closes the dialog.
 */
#include "editor/windows/CoordinateDialog.h"

#include "document/StageDocument.h"
#include "formats/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace zt {
namespace {

QSpinBox* PositionBox(const char* name, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // The maximum equals the stage width or height, one past the last cell, so the top value
  // produces the out-of-stage message.
  box->setRange(0, maximum);
  return box;
}

} // namespace

CoordinateDialog::CoordinateDialog(const StageDocument& doc, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), doc_(doc), dialogs_(dialogs), xv_(PositionBox("xv", kStageWidth, this)),
      yv_(PositionBox("yv", kStageHeight, this)) {
  setWindowTitle(QString::fromUtf8("ダイアログ"));
  setModal(true);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("座標"), this));
  layout->addWidget(xv_);
  layout->addWidget(yv_);
  layout->addWidget(ok);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(ok, &QPushButton::clicked, this, &CoordinateDialog::OkClicked);
}

std::string CoordinateDialog::CellMessage() const {
  const int x = xv_->value(), y = yv_->value();
  if (!InStage(x, y)) return "(" + std::to_string(x) + "," + std::to_string(y) + ") はステージの外です。";
  // The message is just the single map character of the cell's tile code.
  return std::string(1, TileCodeToChar(doc_.GetCell(x, y)));
}

void CoordinateDialog::OkClicked() {
  dialogs_.Notify(CellMessage());
  accept();
}

} // namespace zt
