#pragma once
// The small text input dialog shared by quick save, the project browser and
// the FTP window. Its caption and its label both show the prompt; the field
// shows the typed text plainly and keeps it from one use to the next.

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace zt {

class TextInputDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TextInputDialog(QWidget* parent = nullptr);

  // Runs the dialog modally, centred on the screen: the text on OK, nullopt
  // on cancel or the close box.
  std::optional<QString> Ask(const QString& prompt);

  QLineEdit* field() const { return field_; }

 private:
  QLabel* label_ = nullptr;
  QLineEdit* field_ = nullptr;
};

} // namespace zt
