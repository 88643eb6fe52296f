// imgconv: converts pictures into GIFs the game can use, in a window or from
// the command line.

#include "app/dialogs/ToolkitTranslation.h"
#include "tools/imgconv/CommandLine.h"
#include "tools/imgconv/ImageConverterWindow.h"

#include "formats/FileError.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Runs the converter window. A picture named on the command line is opened after the window shows;
// if it cannot be read, a warning appears and the window stays open without a picture.
int RunWindow(int argc, char** argv, const std::string& picture) {
  QApplication app(argc, argv);
  zt::InstallToolkitTranslation(app);
  zt::imgconv::ImageConverterWindow window;
  window.show();
  if (!picture.empty()) {
    try {
      window.OpenPicture(picture);
    } catch (const zt::FileError& error) {
      QMessageBox::warning(&window, window.windowTitle(), QString::fromUtf8(error.what()));
    }
  }
  return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  // With no words, the window opens empty.
  if (words.empty()) return RunWindow(argc, argv, {});
  if (words[0] == "--help" || words[0] == "-h") {
    zt::imgconv::PrintUsage(std::cout);
    return 0;
  }
  // A single word that is not an option opens that picture; a lone "--transparent" goes on to
  // ParseRequest and becomes bad usage.
  if (words.size() == 1 && !words[0].starts_with("--")) return RunWindow(argc, argv, words[0]);

  const auto request = zt::imgconv::ParseRequest(words);
  // Bad usage prints the help to standard error and exits with 2.
  if (!request) {
    zt::imgconv::PrintUsage(std::cerr);
    return 2;
  }
  return zt::imgconv::RunConversion(*request, std::cerr);
}
