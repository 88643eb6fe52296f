#pragma once
// The lines of the history panel, read from the edit history as they are
// asked for: the first line stands for the document as it was read or
// created, then one line per step by name; steps that are undone are greyed.
// Nothing is copied, so a long history costs the list no memory and a
// change redraws only the lines in sight.

#include <QAbstractListModel>

#include <cstddef>

namespace zt {

class EditHistory;

class HistoryListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr const char* kStartLine = "（開いた時点）";

  explicit HistoryListModel(const EditHistory& history, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The history changed: its steps or where it stands.
  void Refresh();

 private:
  const EditHistory& history_;
  std::size_t revision_; // of the steps shown
  std::size_t position_; // shown as the current line
};

} // namespace zt
