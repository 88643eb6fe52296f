/*
 * Implements ConsoleDesktop with Qt's standard dialogs: file choosers, information and error
 * boxes, a text input dialog and opening paths with the desktop. The message-box flags of a script
 * are split by the msgbox masks into a button set, an icon and a default button. The clicked
 * button is then mapped back to its result number. A cancelled file or input dialog yields an
 * empty optional, so callers can tell a cancel apart from an empty answer.
 */
#include "tools/console/QtConsoleDesktop.h"

#include "formats/FileFilter.h"

#include "document/ProductInfo.h"
#include "tools/script/MessageBoxCodes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

#include <utility>
#include <vector>

namespace zt::console {
namespace {

namespace msgbox = script::msgbox;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// "label|pattern|label|pattern" as Qt's name filters; "*.*" is every file.
QString QtFilter(const std::string& filter) {
  QStringList filters;
  // Each label and pattern pair from NameFilters becomes one Qt filter, and ";;" is Qt's separator
  // between filters.
  for (const std::string& entry : NameFilters(filter)) filters << Text(entry);
  return filters.join(";;");
}

std::optional<std::string> Chosen(const QString& path) {
  // The Qt file dialogs return an empty string when cancelled.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// The buttons of a flag value with the result number of each, left to right.
std::vector<std::pair<QMessageBox::StandardButton, std::int64_t>> Buttons(std::int64_t flags) {
  using B = QMessageBox;
  // Only the button bits count; any value not listed falls back to a single OK button.
  switch (flags & msgbox::ButtonMask) {
    case msgbox::OkCancel: return {{B::Ok, msgbox::IdOk}, {B::Cancel, msgbox::IdCancel}};
    case msgbox::AbortRetryIgnore:
      return {{B::Abort, msgbox::IdAbort}, {B::Retry, msgbox::IdRetry}, {B::Ignore, msgbox::IdIgnore}};
    case msgbox::YesNoCancel: return {{B::Yes, msgbox::IdYes}, {B::No, msgbox::IdNo}, {B::Cancel, msgbox::IdCancel}};
    case msgbox::YesNo: return {{B::Yes, msgbox::IdYes}, {B::No, msgbox::IdNo}};
    case msgbox::RetryCancel: return {{B::Retry, msgbox::IdRetry}, {B::Cancel, msgbox::IdCancel}};
    default: return {{B::Ok, msgbox::IdOk}};
  }
}

QMessageBox::Icon Icon(std::int64_t flags) {
  // Flags without a known icon value give a box with no icon.
  switch (flags & msgbox::IconMask) {
    case msgbox::IconError: return QMessageBox::Critical;
    case msgbox::IconQuestion: return QMessageBox::Question;
    case msgbox::IconWarning: return QMessageBox::Warning;
    case msgbox::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

} // namespace

std::optional<std::string> QtConsoleDesktop::OpenFile(const std::string& filter, const std::string& initialPath) {
  return Chosen(QFileDialog::getOpenFileName(parent_, "開く", Text(initialPath), QtFilter(filter)));
}

// No extension is added to a name typed without one.
std::optional<std::string> QtConsoleDesktop::SaveFile(const std::string& filter, const std::string& initialPath) {
  return Chosen(QFileDialog::getSaveFileName(parent_, "名前を付けて保存", Text(initialPath), QtFilter(filter)));
}

void QtConsoleDesktop::ShowMessage(const std::string& text) {
  QMessageBox::information(parent_, kProductName, Text(text));
}

void QtConsoleDesktop::ShowError(const std::string& text) { QMessageBox::critical(parent_, kProductName, Text(text)); }

std::int64_t QtConsoleDesktop::MessageBox(const std::string& text, const std::string& caption, std::int64_t flags) {
  // The active window is preferred, so the box appears above whichever window is in front; parent_
  // is used when no window is active.
  QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : parent_;
  QMessageBox box(Icon(flags), Text(caption), Text(text), QMessageBox::NoButton, owner);
  const auto buttons = Buttons(flags);
  for (const auto& button : buttons) box.addButton(button.first);
  // The default-button bits, shifted down by 8, give a zero-based index; for example, 0x100 with
  // YesNo gives index 1, the No button. An index past the last button is ignored.
  const auto defaultIndex = static_cast<std::size_t>((flags & msgbox::DefaultButtonMask) >> 8);
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
  box.exec();
  // Buttons are matched by identity, in the same order that Buttons returned them.
  for (const auto& button : buttons)
    if (box.clickedButton() == box.button(button.first)) return button.second;
  // Closed without a button: the answer of the button that closing stands for.
  return buttons.size() == 1 ? buttons.front().second : msgbox::IdCancel;
}

std::optional<std::string> QtConsoleDesktop::InputBox(const std::string& caption, const std::string& prompt,
                                                      const std::string& defaultText) {
  bool accepted = false;
  const QString text =
      QInputDialog::getText(parent_, Text(caption), Text(prompt), QLineEdit::Normal, Text(defaultText), &accepted);
  // Cancelling gives no value, while accepting an empty field gives an empty string.
  if (!accepted) return std::nullopt;
  return text.toStdString();
}

bool QtConsoleDesktop::OpenWithDesktop(const std::string& pathOrAddress) {
  // fromUserInput resolves a relative path against folder_, and AssumeLocalFile makes ambiguous
  // input count as a local file rather than a web address.
  return QDesktopServices::openUrl(QUrl::fromUserInput(Text(pathOrAddress), folder_, QUrl::AssumeLocalFile));
}

} // namespace zt::console
