/*
 * Connects the main window to test play. It binds the test-play and image-converter commands and
 * answers the TestPlayHost calls by passing them to the configuration, dialogs, desktop opener,
 * document, script console and window calls. TestPlay drives the sequence and calls back here for
 * settings, writing and opening the page, logging and status. ChromiumWindow is given to it as its
 * browser. Around play, the application's visible top-level windows are minimised and later
 * restored, and they are remembered through guarded pointers.
 */
#include "app/window/TestPlayCommands.h"

#include "app/config/AppConfig.h"
#include "app/window/CommandTable.h"
#include "app/window/DesktopOpening.h"
#include "editor/edit/MapEditCommands.h"
#include "formats/Dialogs.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "tools/console/ScriptConsole.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace zt {

// testPlay_ is built before chromium_, in declaration order, so chromium_ can take it; UseBrowser
// then links the other way.
TestPlayCommands::TestPlayCommands(QMainWindow& window, Services services)
    : QObject(&window), window_(window), services_(std::move(services)), testPlay_(*this), chromium_(testPlay_),
      converter_(QCoreApplication::applicationDirPath() + "/imgconv") {
  testPlay_.UseBrowser(chromium_);
  setObjectName("TestPlayCommands");
}

TestPlayCommands::~TestPlayCommands() = default;

void TestPlayCommands::Bind(CommandTable& commands, MapEditCommands& mapMenu) {
  commands.Bind(Command::TestPlay, [this] { testPlay_.Start(); });
  commands.Bind(Command::EndTestPlay, [this] { testPlay_.End(); });
  commands.Bind(Command::ImageConverter, [this] { OpenImageConverter(); });
  // Its shortcuts work from every window of the editor, the script console
  // included, where Ctrl+Space then types a blank.
  commands.action(Command::TestPlay)->setShortcutContext(Qt::ApplicationShortcut);
  // Starting from a cell goes through calls.run, so an error it raises is shown instead of leaving
  // the menu handler.
  mapMenu.SetTestPlayFromCell(
      [this](CellPos cell) { services_.calls.run([this, cell] { testPlay_.StartFrom(cell.x, cell.y); }); });
}

void TestPlayCommands::OpenImageConverter() {
  // startDetached returns false when the program cannot be started; the message names the path
  // that was tried.
  if (!QProcess::startDetached(converter_, {}))
    Notify("イメージコンバータを起動できません: " + converter_.toStdString());
}

bool TestPlayCommands::DocumentLoaded() { return services_.document.loaded; }

bool TestPlayCommands::ConsoleHasFocus() { return services_.console.TextHasFocus(); }

void TestPlayCommands::TypeBlankInConsole() { services_.console.programText().insertPlainText(" "); }

TestPlaySettings TestPlayCommands::Settings() {
  const AppConfig& config = services_.config;
  return {config.Read(keys::kTestMode), config.Read(keys::kTestProgram), config.Read(keys::kTestPlayPage)};
}

void TestPlayCommands::SavePage(const std::string& path, const StartOverride& start) {
  // The settings page's values go into the document first, so the written page includes edits not
  // yet taken.
  services_.calls.takeSettings();
  WriteTextLines(path, WriteHtml(services_.document, services_.config.TestPlayPageOptions(), start));
}

bool TestPlayCommands::OpenWithDesktop(const std::string& path) {
  // A desktop that cannot show the page says so later, with the reason.
  OpenOnDesktop(services_.desktop, services_.dialogs,
                QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
  return true;
}

bool TestPlayCommands::StartProgram(const std::string& program, const std::string& argument) {
  return QProcess::startDetached(QString::fromStdString(program), {QString::fromStdString(argument)});
}

void TestPlayCommands::Log(const std::string& line) { services_.dialogs.Log(line); }

void TestPlayCommands::SetStatus(const std::string& text) { services_.calls.status(QString::fromStdString(text)); }

void TestPlayCommands::Notify(const std::string& text) { services_.dialogs.Notify(text); }

void TestPlayCommands::MinimiseAll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden, already minimised and popup windows are skipped, and each window is recorded once
    // even if this runs again.
    if (!widget->isVisible() || widget->isMinimized() || widget->windowType() == Qt::Popup) continue;
    if (!minimised_.contains(widget)) minimised_.append(widget);
    widget->showMinimized();
  }
}

void TestPlayCommands::RestoreAll() {
  // std::exchange empties the list before the loop, so a second RestoreAll does nothing and the
  // next MinimiseAll starts fresh.
  for (const QPointer<QWidget>& widget : std::exchange(minimised_, {})) {
    // A window closed meanwhile stays closed.
    if (!widget || !widget->isVisible()) continue;
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
  }
  // The main window is activated last so that it gets the focus back.
  window_.activateWindow();
}

} // namespace zt
