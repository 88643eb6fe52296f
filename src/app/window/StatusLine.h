#pragma once
// The one-line status text at the bottom of the main window, cut with an
// ellipsis when it does not fit. It keeps its text until the next one.

#include <QLabel>

namespace zt {

class StatusLine : public QLabel {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent);
  void SetStatusText(const QString& text);
  // The status tips of `window`'s items come here instead of the window's
  // own status bar message. A pointed-at item puts its text in, which stays
  // until something else is shown (moving off an item sends an empty tip,
  // which changes nothing).
  void TakeStatusTipsOf(QWidget& window);
  const QString& fullText() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Elide();
  QString text_;
  QObject* tipsOf_ = nullptr;
};

} // namespace zt
