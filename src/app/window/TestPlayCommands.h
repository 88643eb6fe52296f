#pragma once
// The test-play commands of the main window: "テストプレイ(&T)",
// "テストプレイ終了(&E)", test play from a cell of the map menu, and the
// image converter of the Tools menu. Closing the editor closes the
// test-play window.

#include "app/testplay/ChromiumWindow.h"
#include "app/testplay/core/TestPlay.h"
#include "app/testplay/core/TestPlayHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/window/WindowCalls.h"

#include <functional>

class QMainWindow;
class QWidget;

namespace zt {

class AppConfig;
class CommandTable;
class DesktopServices;
class Dialogs;
class MapEditCommands;
class StageDocument;
namespace console {
class ScriptConsole;
}

class TestPlayCommands : public QObject, public TestPlayHost {
  Q_OBJECT

 public:
  struct Services {
    const AppConfig& config;
    Dialogs& dialogs;
    DesktopServices& desktop;
    const StageDocument& document;
    console::ScriptConsole& console; // where Ctrl+Space types a blank
    WindowCalls calls;
  };
  // A child of `window`, activated again when test play gives the desktop back.
  TestPlayCommands(QMainWindow& window, Services services);
  ~TestPlayCommands() override;

  // Binds the commands and the map menu's test play from a cell; closing
  // the window (`closed`) shuts the test-play browser down.
  void Bind(CommandTable& commands, MapEditCommands& mapMenu);
  void Shutdown() { chromium_.Shutdown(); }

  TestPlay& testPlay() { return testPlay_; }
  ChromiumWindow& chromium() { return chromium_; }
  // Tests drive a scripted browser instead.
  void UseBrowser(BrowserAutomation& browser) { testPlay_.UseBrowser(browser); }

  // "イメージコンバータ(&I)": starts the converter beside the executable,
  // without arguments.
  void OpenImageConverter();
  void SetConverterProgram(const QString& path) { converter_ = path; }

  bool DocumentLoaded() override;
  bool ConsoleHasFocus() override;
  void TypeBlankInConsole() override;
  TestPlaySettings Settings() override;
  void SavePage(const std::string& path, const StartOverride& start) override;
  bool OpenWithDesktop(const std::string& path) override;
  bool StartProgram(const std::string& program, const std::string& argument) override;
  void Log(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void Notify(const std::string& text) override;
  void MinimiseAll() override;
  void RestoreAll() override;

 private:
  QMainWindow& window_;
  Services services_;
  TestPlay testPlay_;
  ChromiumWindow chromium_;
  QList<QPointer<QWidget>> minimised_; // the windows test play minimised
  QString converter_;
};

} // namespace zt
