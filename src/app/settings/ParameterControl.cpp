/*
 * Pairs one catalogue row with a spin box, combo box or line edit, plus an optional buddy label,
 * and moves the value between that widget and a StageDocument parameter. The constructor shows the
 * parameter's startup value and Show shows the document's value; each records what it showed. Take
 * writes back only when the widget now differs from that record, through Store, which records
 * again. Combo items are numbered from 1 in the document and from 0 in the widget. Text is Shift
 * JIS in the document and UTF-8 on the Qt side.
 */
#include "app/settings/ParameterControl.h"

#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace zt {
namespace {

QWidget* CreateWidget(const SettingControl& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::SpinEdit: {
      auto* spin = new QSpinBox(parent);
      spin->setRange(row.minimum, row.maximum);
      return spin;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      for (const char* item : row.items) combo->addItem(QString::fromUtf8(item));
      return combo;
    }
    case ControlKind::Edit: return new QLineEdit(parent);
  }
  return nullptr;
}

} // namespace

ParameterControl::ParameterControl(const SettingControl& row, QWidget* parent)
    : row_(&row), widget_(CreateWidget(row, parent)) {
  widget_->setObjectName(QString::fromUtf8(row.name));
  // An empty label string gives no label, and SetEnabled then toggles only the widget.
  if (*row.label != '\0') {
    label_ = new QLabel(QString::fromUtf8(row.label), parent);
    label_->setBuddy(widget_);
  }
  const GameParameter& parameter = Parameter(row.param);
  if (row.kind == ControlKind::Edit) ShowText(QString::fromUtf8(parameter.startupText));
  else ShowNumber(parameter.startupNumber);
  RememberShown();
}

void ParameterControl::Show(const StageDocument& doc) {
  if (row_->kind == ControlKind::Edit) ShowText(QString::fromStdString(Utf8FromShiftJis(doc.Text(row_->param))));
  else ShowNumber(doc.Int(row_->param));
  RememberShown();
}

void ParameterControl::Take(StageDocument& doc) {
  // Comparing with the remembered value keeps an untouched control from rewriting the document. A
  // document value of 7 in a combo of 3 items shows index -1 and remembers -1, so if left alone it
  // is not written back.
  const bool changed = row_->kind == ControlKind::Edit ? CurrentText() != shownText_ : CurrentNumber() != shownNumber_;
  if (changed) Store(doc);
}

void ParameterControl::Store(StageDocument& doc) {
  switch (row_->kind) {
    case ControlKind::SpinEdit: doc.SetInt(row_->param, CurrentNumber()); break;
    case ControlKind::ComboBox:
      // Index 0 is stored as 1. With no item chosen (-1), nothing is written.
      if (CurrentNumber() >= 0) doc.SetInt(row_->param, CurrentNumber() + 1);
      break;
    case ControlKind::Edit: doc.SetText(row_->param, ShiftJisFromUtf8(CurrentText().toStdString())); break;
  }
  RememberShown();
}

void ParameterControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
  if (label_) label_->setEnabled(enabled);
}

void ParameterControl::ShowNumber(int number) {
  // Combo numbers go through ItemIndexOf, so 2 selects index 1, while 0 or a number past the item
  // count clears the selection.
  if (row_->kind == ControlKind::SpinEdit) static_cast<QSpinBox*>(widget_)->setValue(number);
  else static_cast<QComboBox*>(widget_)->setCurrentIndex(ItemIndexOf(number));
}

void ParameterControl::ShowText(const QString& text) {
  auto* edit = static_cast<QLineEdit*>(widget_);
  edit->setText(text);
  edit->setCursorPosition(0); // long lines show their beginning
}

int ParameterControl::ItemIndexOf(int number) const {
  const int count = static_cast<int>(row_->items.size());
  return number >= 1 && number <= count ? number - 1 : -1;
}

int ParameterControl::CurrentNumber() const {
  if (row_->kind == ControlKind::SpinEdit) return static_cast<QSpinBox*>(widget_)->value();
  return static_cast<QComboBox*>(widget_)->currentIndex();
}

QString ParameterControl::CurrentText() const { return static_cast<QLineEdit*>(widget_)->text(); }

void ParameterControl::RememberShown() {
  if (row_->kind == ControlKind::Edit) shownText_ = CurrentText();
  else shownNumber_ = CurrentNumber();
}

} // namespace zt
