/*
 * Fills a window from a parsed VersionInfo. Shift-JIS texts go to UTF-8 and then to QString; the
 * newest version and the note go into labels, and the download address becomes the link's target.
 * The pairs fill a read-only table that always keeps at least one row. ShowVersion can be called
 * again and replaces what it showed before.
 */
#include "net/windows/VersionWindow.h"

#include "document/Cp932Codec.h"
#include "net/windows/UrlLinkLabel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace zt {
namespace {

// QString::fromStdString reads UTF-8, so the Shift-JIS bytes are converted before it.
QString FromShiftJis(const std::string& text) { return QString::fromStdString(Utf8FromShiftJis(text)); }

} // namespace

// A window of its parent, which it stays above.
VersionWindow::VersionWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("VersionForm");
  setWindowTitle("最新バージョンとその他");
  auto* caption = new QLabel("最新バージョン", this);
  // These texts stay until ShowVersion replaces them.
  newest_ = new QLabel("読み込めませんでした", this);
  download_ = new UrlLinkLabel("ダウンロード", this);
  note_ = new QLabel("-読み込めませんでした                ", this);
  table_ = new QTableWidget(1, 2, this);
  // Full-width spaces as header labels keep the header row showing without titles.
  table_->setHorizontalHeaderLabels({"　", "　"});
  table_->setColumnWidth(0, 150);
  table_->setColumnWidth(1, 188);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers); // what the site says, to read
  table_->horizontalHeader()->setStretchLastSection(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(caption, 0, 0);
  layout->addWidget(newest_, 0, 1);
  layout->addWidget(download_, 0, 2, Qt::AlignRight);
  layout->addWidget(note_, 1, 0, 1, 3);
  layout->addWidget(table_, 2, 0, 1, 3);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);
  resize(380, 300);
}

void VersionWindow::ClearTable() {
  table_->clearContents();
  // clearContents deletes the items but keeps the rows, so the count goes back to the single empty
  // row that the first pair fills.
  table_->setRowCount(1);
}

void VersionWindow::ShowVersion(const VersionInfo& info) {
  ClearTable();
  bool first = true;
  for (const auto& [key, value] : info.pairs) {
    // For pairs a, b, c: a fills row 0, then b is inserted above it and c above b, giving c, b, a.
    if (!first) table_->insertRow(0);
    first = false;
    table_->setItem(0, 0, new QTableWidgetItem(FromShiftJis(key)));
    table_->setItem(0, 1, new QTableWidgetItem(FromShiftJis(value)));
  }
  newest_->setText(FromShiftJis(info.newest));
  // An empty download address leaves the link without a target, so clicking it emits nothing.
  download_->SetTarget(FromShiftJis(info.downloadUrl));
  note_->setText(FromShiftJis(VersionNote(info)));
}

void VersionWindow::Present() {
  // raise and activateWindow bring an already shown window to the front as well.
  show();
  raise();
  activateWindow();
}

} // namespace zt
