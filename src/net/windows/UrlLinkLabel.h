#pragma once
// A label that asks for its target address to be opened when clicked:
// blue, underlined while the mouse is over it, red while it is pressed.

#include <QLabel>

namespace zt {

class UrlLinkLabel : public QLabel {
  Q_OBJECT

 public:
  UrlLinkLabel(const QString& text, QWidget* parent = nullptr);

  void SetTarget(const QString& target) { target_ = target; }
  const QString& target() const { return target_; }

 signals:
  // Released over the label while it has a target: open the target.
  void clicked(const QString& target);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetLook(const char* colour, bool underlined);

  QString target_;
  bool underlined_ = false;
};

} // namespace zt
