/*
 * Sets up each main-window test in a temporary program folder. The constructor copies the runtime
 * html pictures and the header and footer files there and points the configuration at an ini file
 * inside the folder. Window() builds the main window from that configuration with the scripted
 * dialogs, file picker and desktop. NewDocument queues the shipped pattern as the file choice
 * before asking for a new document.
 */
#include "MainWindowFixture.h"

#include "app/window/StageCommands.h"

#include <QDir>
#include <QFile>

namespace zt::test {
namespace {

// The runtime files the build places beside the executables.
void CopyRuntimeFiles(const std::string& to) {
  const QString from = QString::fromUtf8(ZT_RUNTIME_DIR);
  QDir().mkpath(QString::fromStdString(to) + "html");
  for (const QString& name : QDir(from + "/html").entryList(QDir::Files))
    QFile::copy(from + "/html/" + name, QString::fromStdString(to) + "html/" + name);
  for (const char* name : {"header.htm", "footer.htm"})
    QFile::copy(from + "/" + name, QString::fromStdString(to) + name);
}

} // namespace

MainWindowFixture::MainWindowFixture() {
  CopyRuntimeFiles(home.dir());
  config = std::make_unique<AppConfig>(home.file("zarnotool.ini"), home.dir());
}

MainWindowFixture::~MainWindowFixture() = default;

MainWindow& MainWindowFixture::Window() {
  // The old window is destroyed first, so at most one exists, and the rebuilt window reads the
  // configuration as it stands now.
  window.reset();
  window = std::make_unique<MainWindow>(*config, WindowServices{&dialogs, &files, &desktop});
  return *window;
}

void MainWindowFixture::NewDocument(StageType type) {
  files.patterns.push_back(PatternPath());
  window->stageCommands().NewDocument(type);
}

} // namespace zt::test
