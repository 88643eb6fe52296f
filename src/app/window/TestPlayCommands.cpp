#include "app/window/TestPlayCommands.h"

#include "app/config/AppConfig.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/CommandTable.h"
#include "app/window/MainWindow.h"
#include "editor/edit/MapEditCommands.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace zt {

TestPlayCommands::TestPlayCommands(MainWindow& window)
    : QObject(&window), window_(window), testPlay_(*this), chromium_(testPlay_),
      converter_(QCoreApplication::applicationDirPath() + "/imgconv") {
  testPlay_.UseBrowser(chromium_);
  setObjectName("TestPlayCommands");
  connect(&window, &MainWindow::closed, this, [this] { chromium_.Shutdown(); });
}

TestPlayCommands::~TestPlayCommands() = default;

void TestPlayCommands::Bind() {
  CommandTable& commands = window_.commands();
  const auto bind = [this, &commands](Command command, std::function<void()> handler) {
    commands.Bind(command, [this, handler = std::move(handler)] { window_.RunCommand(handler); });
  };
  bind(Command::TestPlay, [this] { testPlay_.Start(); });
  bind(Command::EndTestPlay, [this] { testPlay_.End(); });
  bind(Command::ImageConverter, [this] { OpenImageConverter(); });
  // Its shortcuts work from every window of the editor, the script console
  // included, where Ctrl+Space then types a blank.
  commands.action(Command::TestPlay)->setShortcutContext(Qt::ApplicationShortcut);
  window_.mapEdit().SetTestPlayFromCell(
      [this](CellPos cell) { window_.RunCommand([this, cell] { testPlay_.StartFrom(cell.x, cell.y); }); });
}

void TestPlayCommands::OpenImageConverter() {
  if (!QProcess::startDetached(converter_, {}))
    Notify("イメージコンバータを起動できません: " + converter_.toStdString());
}

bool TestPlayCommands::DocumentLoaded() { return window_.document().loaded; }

bool TestPlayCommands::ConsoleHasFocus() { return window_.accessories().console().TextHasFocus(); }

void TestPlayCommands::TypeBlankInConsole() { window_.accessories().console().programText().insertPlainText(" "); }

TestPlaySettings TestPlayCommands::Settings() {
  const AppConfig& config = window_.config();
  return {config.Read(keys::kTestMode), config.Read(keys::kTestProgram), config.Read(keys::kTestPlayPage)};
}

void TestPlayCommands::SavePage(const std::string& path, const StartOverride& start) {
  window_.TakeSettings();
  WriteTextLines(path, WriteHtml(window_.document(), window_.config().TestPlayPageOptions(), start));
}

bool TestPlayCommands::OpenWithDesktop(const std::string& path) {
  // A desktop that cannot show the page says so later, with the reason.
  window_.OpenWithDesktop(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
  return true;
}

bool TestPlayCommands::StartProgram(const std::string& program, const std::string& argument) {
  return QProcess::startDetached(QString::fromStdString(program), {QString::fromStdString(argument)});
}

void TestPlayCommands::Log(const std::string& line) { window_.dialogs().Log(line); }

void TestPlayCommands::SetStatus(const std::string& text) { window_.SetStatusText(QString::fromStdString(text)); }

void TestPlayCommands::Notify(const std::string& text) { window_.dialogs().Notify(text); }

void TestPlayCommands::MinimiseAll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || widget->isMinimized() || widget->windowType() == Qt::Popup) continue;
    if (!minimised_.contains(widget)) minimised_.append(widget);
    widget->showMinimized();
  }
}

void TestPlayCommands::RestoreAll() {
  for (const QPointer<QWidget>& widget : std::exchange(minimised_, {})) {
    // A window closed meanwhile stays closed.
    if (!widget || !widget->isVisible()) continue;
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
  }
  window_.activateWindow();
}

} // namespace zt
