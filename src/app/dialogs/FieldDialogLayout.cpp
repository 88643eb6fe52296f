/*
 * Lays out a one-field dialog: the label and field stacked above a right-aligned OK/キャンセル row. OK
 * is the default and accepts, キャンセル rejects, and the dialog is fixed to its layout's size. The
 * buttons and layouts are parented to the dialog.
 */
#include "app/dialogs/FieldDialogLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

void LayOutFieldDialog(QDialog* dialog, QLabel* label, QLineEdit* field) {
  auto* ok = new QPushButton("OK", dialog);
  auto* cancel = new QPushButton("キャンセル", dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zt
