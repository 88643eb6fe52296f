#pragma once
// "開く": the list of quick-saved projects, the kind of the one clicked, and
// the buttons that open it or close the window. The window only shows; what
// a click means is decided by its owner through the signals.

#include "app/shell/core/QuickSaveFolder.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zt {

class ProjectBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectBrowser(QWidget* parent);

  // Lists the entries, selects the first one and clears the kind.
  void Fill(std::vector<QuickSaveEntry> entries);
  void ShowKind(const QString& kind);
  std::optional<QuickSaveEntry> selected() const;

  QListWidget& list() const { return *list_; }
  QLabel& kindLabel() const { return *kind_; }
  QPushButton& openButton() const { return *open_; }
  QPushButton& cancelButton() const { return *cancel_; }

 signals:
  // An entry was clicked, or the arrow keys moved to it: its kind is wanted.
  void entryClicked();
  // "開く(&O)" (or a double click or Enter in the list) with an entry selected.
  void openRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  QLabel* kind_;
  QPushButton* open_;
  QPushButton* cancel_;
  std::vector<QuickSaveEntry> entries_;
  bool keyHeld_ = false; // a key is being handled by the list
};

} // namespace zt
