#include "editor/edit/HistoryPanel.h"

#include "editor/core/DocumentEditor.h"

#include <QListWidget>

namespace zt {

HistoryPanel::HistoryPanel(DocumentEditor& editor, QWidget* parent)
    : QDockWidget(QString::fromUtf8("履歴"), parent), editor_(editor), list_(new QListWidget(this)) {
  setObjectName("HistoryPanel");
  list_->setObjectName("HistoryList");
  setWidget(list_);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_ && row >= 0) editor_.JumpTo(static_cast<std::size_t>(row));
  });
  Refresh();
}

void HistoryPanel::Refresh() {
  refreshing_ = true;
  const auto& steps = editor_.history().steps();
  // Rows that are already right stay, so a long history is not rebuilt for
  // every pen stroke.
  while (list_->count() > static_cast<int>(steps.size()) + 1) delete list_->takeItem(list_->count() - 1);
  if (list_->count() == 0) list_->addItem(QString::fromUtf8(kStartLine));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const QString name = QString::fromStdString(steps[i].name);
    const int row = static_cast<int>(i) + 1;
    if (row < list_->count()) {
      if (list_->item(row)->text() != name) list_->item(row)->setText(name);
    } else {
      list_->addItem(name);
    }
  }
  const int current = static_cast<int>(editor_.history().position());
  for (int row = 0; row < list_->count(); ++row) {
    // Undone steps are shown greyed until an edit drops them.
    QListWidgetItem* item = list_->item(row);
    item->setForeground(row <= current ? palette().color(QPalette::Text)
                                       : palette().color(QPalette::Disabled, QPalette::Text));
  }
  list_->setCurrentRow(current);
  refreshing_ = false;
}

} // namespace zt
