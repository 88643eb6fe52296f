#pragma once
// The window of the version check: the newest version, its download link, a
// version note and a key/value table.

#include "net/core/VersionFile.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace zt {

class UrlLinkLabel;

class VersionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit VersionWindow(QWidget* parent = nullptr);

  // Shows a version file's contents (Shift-JIS texts). Each pair goes in at
  // the top of the table, the first one into its empty row, so the table
  // lists the pairs from the last to the first.
  void ShowVersion(const VersionInfo& info);
  void Present();

  QLabel& newestLabel() { return *newest_; }
  UrlLinkLabel& downloadLink() { return *download_; }
  QLabel& noteLabel() { return *note_; }
  QTableWidget& table() { return *table_; }

 private:
  void ClearTable();

  QLabel* newest_;
  UrlLinkLabel* download_;
  QLabel* note_;
  QTableWidget* table_;
};

} // namespace zt
