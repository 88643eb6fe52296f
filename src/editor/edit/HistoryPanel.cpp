#include "editor/edit/HistoryPanel.h"

#include "editor/core/DocumentEditor.h"
#include "editor/edit/HistoryListModel.h"

#include <QListView>

namespace zt {

HistoryPanel::HistoryPanel(DocumentEditor& editor, QWidget* parent)
    : QDockWidget(QString::fromUtf8("履歴"), parent), editor_(editor),
      model_(new HistoryListModel(editor.history(), this)), list_(new QListView(this)) {
  setObjectName("HistoryPanel");
  list_->setObjectName("HistoryList");
  // Every line has the same height, so a long list is laid out without
  // asking each line for its size.
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setModel(model_);
  setWidget(list_);
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (!refreshing_ && current.isValid()) editor_.JumpTo(static_cast<std::size_t>(current.row()));
  });
  Refresh();
}

void HistoryPanel::Refresh() {
  refreshing_ = true;
  model_->Refresh();
  const QModelIndex current = model_->index(static_cast<int>(editor_.history().position()), 0);
  list_->setCurrentIndex(current);
  list_->scrollTo(current);
  refreshing_ = false;
}

} // namespace zt
