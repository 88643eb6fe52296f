#pragma once
// "関連ファイル": the document's image files, by name with the icons the
// desktop's theme has for their types. A double click opens the selected
// file with the desktop's application for it, or the image folder when none
// is selected.

#include <QDockWidget>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace zt {

class RelatedFilesPanel : public QDockWidget {
  Q_OBJECT
 public:
  // `open` opens a file or folder with the desktop's application.
  RelatedFilesPanel(std::function<void(const QUrl&)> open, QWidget* parent);

  // Full paths, in order; missing files are listed without an icon.
  void SetFiles(const std::vector<std::string>& paths, const std::string& imageFolder);
  std::vector<std::string> files() const;
  QListWidget& list() const { return *list_; }

  // A double click anywhere in the list, on an entry or not.
  void OpenChosenFile();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QUrl&)> open_;
  QListWidget* list_;
  std::string imageFolder_;
};

} // namespace zt
