#pragma once
// Quick save ("簡易保存(&E)") and the project browser of the quick saves
// ("簡易保存した物を開く(&F)"): a copy of the document goes into the
// quick-save folder under a short name, without a file dialog, and is
// opened again from a list.

#include <string>

namespace zt {

class CommandTable;
class MainWindow;
class ProjectBrowser;

class QuickSaveCommands {
 public:
  // Makes the browser, which lives as long as the window.
  explicit QuickSaveCommands(MainWindow& window);

  void Bind(CommandTable& commands);

  // Saves without changing the document's name or its modified state.
  void ESaveExecute();
  // Fills the browser and shows it without blocking the main window.
  void EOpenExecute();

  ProjectBrowser& browser() { return *browser_; }

 private:
  std::string Folder() const;
  void ShowChosenKind();
  void OpenChosen();

  MainWindow& window_;
  ProjectBrowser* browser_;
};

} // namespace zt
