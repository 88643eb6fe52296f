#pragma once
// What test play needs of the editor around it.

#include "formats/HtmlWriter.h"

#include <string>

namespace zt {

// The test-play settings as the configuration holds them now.
struct TestPlaySettings {
  int mode = 0;        // 0 the driven window, 1 the desktop's browser, 2 a named program
  std::string program; // mode 2 (UTF-8)
  std::string page;    // the test-play page (UTF-8)
};

class TestPlayHost {
 public:
  virtual ~TestPlayHost() = default;

  virtual bool DocumentLoaded() = 0;
  // The script console's text field has the keyboard focus.
  virtual bool ConsoleHasFocus() = 0;
  // Types one blank at the console's cursor, replacing any selection.
  virtual void TypeBlankInConsole() = 0;
  virtual TestPlaySettings Settings() = 0;
  // Writes the document's game page to `path` whole (the old file stays when
  // writing fails, which throws FileError).
  virtual void SavePage(const std::string& path, const StartOverride& start) = 0;
  // Opens the file with the desktop's program for it; false when nothing started.
  virtual bool OpenWithDesktop(const std::string& path) = 0;
  // Starts `program` with `argument` as its one argument, no shell between;
  // false when it cannot be started.
  virtual bool StartProgram(const std::string& program, const std::string& argument) = 0;

  virtual void Log(const std::string& line) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void Notify(const std::string& text) = 0;
  // Every window of the editor minimised, and brought back.
  virtual void MinimiseAll() = 0;
  virtual void RestoreAll() = 0;
};

} // namespace zt
