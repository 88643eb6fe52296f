#pragma once
// Answers the next run of the modal text input dialog from inside its event
// loop: the text with OK, or cancel when there is no text.

#include "app/dialogs/TextInputDialog.h"

#include <QLineEdit>
#include <QTimer>

#include <optional>

namespace zt::test {

inline void AnswerTextInput(TextInputDialog& input, std::optional<QString> text) {
  QTimer::singleShot(0, &input, [&input, text] {
    if (!text) {
      input.reject();
      return;
    }
    input.field()->setText(*text);
    input.accept();
  });
}

} // namespace zt::test
