/*
 * A dock panel listing files by name, each item holding its full path, and opening a chosen file,
 * or the image folder when none is chosen, through the open callback with a double click.
 */
#include "app/window/RelatedFilesPanel.h"

#include "app/shell/DesktopServices.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeDatabase>

#include <utility>

namespace zt {
namespace {

// The theme's icon for the file's type, its generic group's icon, or the
// toolkit's own icon for files or folders.
QIcon IconFor(const QFileInfo& info) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  // Tries the type's own icon, then its generic group's, before falling back.
  for (const QString& name : {type.iconName(), type.genericIconName()}) {
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return icon;
  }
  return QFileIconProvider().icon(info);
}

} // namespace

RelatedFilesPanel::RelatedFilesPanel(std::function<void(const QUrl&)> open, QWidget* parent)
    : QDockWidget(QString::fromUtf8("関連ファイル"), parent), open_(std::move(open)) {
  setObjectName("efilewin");
  list_ = new QListWidget(this);
  list_->setObjectName("Efiles");
  setWidget(list_);
  // Double clicks on the empty part of the list count too: they open the folder.
  list_->viewport()->installEventFilter(this);
}

void RelatedFilesPanel::SetFiles(const std::vector<std::string>& paths, const std::string& imageFolder) {
  imageFolder_ = imageFolder;
  list_->clear();
  for (const std::string& path : paths) {
    const QFileInfo info(QString::fromStdString(path));
    auto* item = new QListWidgetItem(info.fileName(), list_);
    // The full path is kept in the item; only the file name shows.
    item->setData(Qt::UserRole, info.filePath());
    // Files that do not exist get no icon.
    if (info.exists()) item->setIcon(IconFor(info));
  }
}

std::vector<std::string> RelatedFilesPanel::files() const {
  std::vector<std::string> paths;
  for (int row = 0; row < list_->count(); ++row)
    paths.push_back(list_->item(row)->data(Qt::UserRole).toString().toStdString());
  return paths;
}

void RelatedFilesPanel::OpenChosenFile() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  const QString target =
      chosen.isEmpty() ? QString::fromStdString(imageFolder_) : chosen.front()->data(Qt::UserRole).toString();
  open_(DesktopTarget(target, QString()));
}

bool RelatedFilesPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) OpenChosenFile();
  // The event is passed on, so the list still handles the double click itself.
  return QDockWidget::eventFilter(watched, event);
}

} // namespace zt
