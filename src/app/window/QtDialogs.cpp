/*
 * Implements the core's Dialogs on Qt: questions and notices become modal message boxes over a
 * chosen owner, log lines go to the message panel, status texts go to the status line, and the
 * password prompt's answer is turned into Shift-JIS. Every text passes through MessageText first.
 */
#include "app/window/QtDialogs.h"

#include "app/window/MessagePanel.h"
#include "app/window/StatusLine.h"
#include "document/Cp932Codec.h"
#include "document/ProductInfo.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace zt {

QString MessageText(std::string_view text) {
  // Reads the text as UTF-8 and turns each CR LF into LF.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace("\r\n", "\n");
}

QtDialogs::QtDialogs(QWidget* parent, MessagePanel& messages, StatusLine& status, PasswordPrompt password)
    : parent_(parent), messages_(messages), status_(status), password_(std::move(password)) {}

QWidget* QtDialogs::Owner() const {
  QWidget* active = QApplication::activeWindow();
  // Walks up the active window's parents; when the chain reaches parent_, the active window is one
  // of ours and owns the box.
  for (const QWidget* window = active; window; window = window->parentWidget())
    if (window == parent_) return active;
  return parent_;
}

Answer QtDialogs::Ask(const Question& question) {
  QMessageBox box(Owner());
  box.setWindowTitle(MessageText(question.title));
  box.setText(MessageText(question.text));
  switch (question.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (question.buttons == Buttons::YesNoCancel) buttons |= QMessageBox::Cancel;
  box.setStandardButtons(buttons);
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // A box closed without a button counts as Cancel when Cancel was offered, and as No otherwise.
    default: return question.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
  }
}

void QtDialogs::Notify(std::string_view text) {
  QMessageBox::information(Owner(), QString::fromUtf8(kProductName), MessageText(text));
}

void QtDialogs::Log(std::string_view line) { messages_.Log(MessageText(line)); }

void QtDialogs::LogError(std::string_view line, int errorsBefore) {
  messages_.LogError(MessageText(line), errorsBefore);
  // An error line is shown in the status line as well as logged.
  status_.SetStatusText(MessageText(line));
}

void QtDialogs::SetStatus(std::string_view text) { status_.SetStatusText(MessageText(text)); }

void QtDialogs::Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  // Painting and timers keep running during the wait, while clicks and keys are held back.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::optional<std::string> QtDialogs::AskPassword() {
  const auto typed = password_();
  if (!typed) return std::nullopt;
  // A cancelled prompt gives nothing; a typed password goes from UTF-8 into Shift-JIS.
  return Sjis(typed->toStdString());
}

} // namespace zt
