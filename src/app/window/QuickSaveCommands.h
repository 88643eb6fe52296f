#pragma once
// Quick save ("簡易保存(&E)") and the project browser of the quick saves
// ("簡易保存した物を開く(&F)"): a copy of the document goes into the
// quick-save folder under a short name, without a file dialog, and is
// opened again from a list.

#include "app/window/WindowCalls.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace zt {

class AppConfig;
class CommandTable;
class Dialogs;
class FileCommands;
class ProjectBrowser;
class TextInputDialog;

class QuickSaveCommands {
 public:
  struct Services {
    AppConfig& config;
    Dialogs& dialogs;
    TextInputDialog& textInput;
    FileCommands& files; // opens a chosen quick save
    WindowCalls calls;
  };
  // Makes the browser, which lives as long as `window`.
  QuickSaveCommands(QWidget& window, Services services);

  void Bind(CommandTable& commands);

  // Saves without changing the document's name or its modified state.
  void QuickSave();
  // Fills the browser and shows it without blocking the main window.
  void ShowQuickSaves();

  ProjectBrowser& browser() { return *browser_; }

 private:
  std::string Folder() const;
  void ShowChosenKind();
  void OpenChosen();

  Services services_;
  ProjectBrowser* browser_;
};

} // namespace zt
