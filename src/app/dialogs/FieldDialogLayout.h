#pragma once
// The layout the small one-field dialogs share: a label, the field, and
// "OK" (the default) and "キャンセル" at the right of a row below them.

class QDialog;
class QLabel;
class QLineEdit;

namespace zt {

void LayOutFieldDialog(QDialog* dialog, QLabel* label, QLineEdit* field);

} // namespace zt
