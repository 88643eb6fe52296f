#pragma once
// The window that asks for the address of a page to import. It does not
// block the other windows and keeps the typed text between uses.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace zt {

class UrlWindow : public QWidget {
  Q_OBJECT

 public:
  explicit UrlWindow(QWidget* parent = nullptr);

  void Present();
  QLineEdit& edit() { return *edit_; }
  QPushButton& okButton() { return *ok_; }
  // "キャンセル": the window hides; nothing is read.
  QPushButton& cancelButton() { return *cancel_; }

 signals:
  // "&OK": the window has hidden itself; the address as typed.
  void urlChosen(const QString& url);

 private:
  void ChooseUrl();

  QLineEdit* edit_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

} // namespace zt
