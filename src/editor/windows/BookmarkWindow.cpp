/*
 * Implements the bookmark dock. Its list mirrors the document's bookmark lines one item per line,
 * so list rows and line indices match. Adding and deleting never touch the list directly: each
 * builds a new copy of the lines and applies it through the document editor as one history step.
 * The editor listener then refills the list, so undo and redo keep it in step the same way. A
 * click shows an entry in the status bar, while a double click or the menu moves the view there.
 */
#include "editor/windows/BookmarkWindow.h"

#include "document/Cp932Codec.h"
#include "document/ShiftJisText.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/windows/BookmarkNamePopup.h"
#include "formats/Dialogs.h"

#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

namespace zt {
namespace {

const QPoint kPopupOffset(-30, -12);
constexpr QChar kFullWidthComma(0xFF0C);

// Bookmark names are kept in Shift JIS and converted to UTF-8 only for display.
QString NameText(const std::string& sjisName) { return QString::fromStdString(Utf8FromShiftJis(sjisName)); }

std::string Position(const Bookmark& mark) { return "(" + std::to_string(mark.x) + "," + std::to_string(mark.y) + ")"; }

} // namespace

BookmarkWindow::BookmarkWindow(const StageDocument& doc, MapPage& page, Dialogs& dialogs, QAction& addAction,
                               QWidget* parent)
    : QDockWidget(QString::fromUtf8("移動"), parent), doc_(doc), page_(page), dialogs_(dialogs),
      list_(new QListWidget(this)), namePopup_(new BookmarkNamePopup(this)), menu_(new QMenu(this)) {
  setObjectName("Sioriwin");
  list_->setObjectName("ListBox1");
  list_->setToolTip(QString::fromUtf8("ダブルクリックで記憶した場所にすぐ移動出来ます。"));
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  setWidget(list_);

  menu_->setObjectName("PopupMenu5");
  menu_->addAction(QString::fromUtf8("移動(&G)"), this, &BookmarkWindow::GoToSelected);
  menu_->addAction(&addAction);
  deleteAction_ = menu_->addAction(QString::fromUtf8("削除(&D)"), this, &BookmarkWindow::DeleteSelected);
  // The delete entry is enabled afresh each time the menu opens, so it matches the selection of
  // that moment.
  connect(menu_, &QMenu::aboutToShow, this, [this] { deleteAction_->setEnabled(SelectedRow().has_value()); });
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { menu_->popup(list_->viewport()->mapToGlobal(at)); });

  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { SelectEntry(list_->row(item)); });
  connect(list_, &QListWidget::itemDoubleClicked, this, &BookmarkWindow::GoToSelected);
  connect(namePopup_, &BookmarkNamePopup::nameChosen, this, &BookmarkWindow::AddBookmark);
  // The list follows the bookmark lines however they change: an addition,
  // a deletion, an undo or a redo.
  page_.view().editor().AddListener([this](const DocumentEdit& edit) {
    // Only edits that touch the bookmark lines rebuild the list.
    if (edit.ChangesAny({ValueKind::Bookmarks})) ReloadFromDocument();
  });
  ReloadFromDocument();
}

void BookmarkWindow::Toggle() { setVisible(!isVisible()); }

void BookmarkWindow::AskForBookmark(QPoint pointer) {
  // The number is the bookmark count plus one, so with two bookmarks the proposal is しおり3. Nothing
  // checks that the name is unique.
  namePopup_->Open(pointer + kPopupOffset, QString::fromUtf8("しおり") + QString::number(doc_.bookmarks.size() + 1));
}

void BookmarkWindow::AddBookmark(const QString& name) {
  Bookmark mark;
  // The const name is copied so that the comma replacement can run before the Shift JIS
  // conversion.
  mark.name = ShiftJisFromUtf8(QString(name).replace(QLatin1Char(','), kFullWidthComma).toStdString());
  // The stored position is the two scroll bar values, which GoToSelected later passes back to
  // ScrollTo.
  mark.x = page_.horizontalBar().value();
  mark.y = page_.verticalBar().value();
  mark.stage = doc_.currentStage;
  // The whole list of lines, with the new one appended, replaces the old list. The list widget is
  // refilled only by the edit listener.
  std::vector<std::string> lines = doc_.bookmarks;
  lines.push_back(mark.ToLine());
  ChangeBookmarks("しおりの追加", std::move(lines));
  dialogs_.Log("added : " + Utf8FromShiftJis(mark.name) + Position(mark));
}

std::optional<Bookmark> BookmarkWindow::EntryAt(int row) const {
  // Rows outside the document's lines, -1 included, give nothing.
  if (row < 0 || row >= static_cast<int>(doc_.bookmarks.size())) return std::nullopt;
  return Bookmark::FromLine(doc_.bookmarks[static_cast<std::size_t>(row)]);
}

std::optional<int> BookmarkWindow::SelectedRow() const {
  const QListWidgetItem* item = list_->currentItem();
  // A current item can remain after its selection is cleared, so the item must also be selected
  // before its row counts.
  if (!item || !item->isSelected()) return std::nullopt;
  return list_->row(item);
}

void BookmarkWindow::SelectEntry(int row) {
  const std::optional<Bookmark> mark = EntryAt(row);
  if (!mark) return;
  dialogs_.SetStatus(Utf8FromShiftJis(mark->name) + Position(*mark) + " ステージ" + std::to_string(mark->stage + 1));
}

void BookmarkWindow::GoToSelected() {
  const std::optional<int> row = SelectedRow();
  if (!row) return;
  const std::optional<Bookmark> mark = EntryAt(*row);
  // A line from a bookmark file may name a stage the document cannot hold.
  if (!mark || mark->stage < 0 || mark->stage >= kStageCount) return;
  // The stage is changed through the editor and scrolled afterwards, and the view is redrawn once
  // both are set.
  page_.view().editor().SetCurrentStage(mark->stage);
  page_.ScrollTo(mark->x, mark->y);
  dialogs_.SetStatus(Utf8FromShiftJis(mark->name));
  page_.view().Redraw();
  emit wentToBookmark();
}

void BookmarkWindow::DeleteSelected() {
  const std::optional<int> row = SelectedRow();
  if (!row) return;
  std::vector<std::string> lines = doc_.bookmarks;
  // The selected row indexes the bookmark lines directly, because ReloadFromDocument adds one item
  // per line in order.
  lines.erase(lines.begin() + *row);
  ChangeBookmarks("しおりの削除", std::move(lines));
}

void BookmarkWindow::ChangeBookmarks(const char* name, std::vector<std::string> lines) {
  // The bookmarks are saved with the project: a change is an edit of it.
  page_.view().editor().Apply({name, {}, {}, {LinesChange{DocumentLines::Bookmarks, {}, std::move(lines)}}});
}

void BookmarkWindow::ReloadFromDocument() {
  list_->clear();
  // Only the first comma-separated field of each line, its name, is shown.
  for (std::string line : doc_.bookmarks) list_->addItem(NameText(FirstField(line, ',')));
}

} // namespace zt
