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

class QWidget;

namespace zt {

class MainWindow;

class TestPlayCommands : public QObject, public TestPlayHost {
  Q_OBJECT

 public:
  explicit TestPlayCommands(MainWindow& window);
  ~TestPlayCommands() override;

  // Binds the commands; call once the map menu and the console exist.
  void Bind();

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
  MainWindow& window_;
  TestPlay testPlay_;
  ChromiumWindow chromium_;
  QList<QPointer<QWidget>> minimised_; // the windows test play minimised
  QString converter_;
};

} // namespace zt
