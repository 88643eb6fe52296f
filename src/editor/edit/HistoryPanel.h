#pragma once
// The dock "履歴": the steps of the edit history by name, the first line
// standing for the document as it was read or created. The current line is
// where the document is now; choosing another line undoes or redoes up to it.

#include <QDockWidget>

class QListView;

namespace zt {

class DocumentEditor;
class HistoryListModel;

class HistoryPanel : public QDockWidget {
  Q_OBJECT

 public:
  HistoryPanel(DocumentEditor& editor, QWidget* parent = nullptr);

  // Shows the history as it is now.
  void Refresh();
  QListView& list() { return *list_; }

 private:
  DocumentEditor& editor_;
  HistoryListModel* model_;
  QListView* list_;
  bool refreshing_ = false;
};

} // namespace zt
