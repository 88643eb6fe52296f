#pragma once
// What leaving and entering the window's four pages does to the document:
// the settings page's values are taken as one step "設定", the HTML source
// is read back as a page, the text map's text goes back into the stage as
// one step "テキストマップ"; entering a page shows the document in it. Edits
// made elsewhere while a page shows (an undo, a script) appear in it.

#include "app/window/MainPages.h"
#include "app/window/WindowCalls.h"

#include <QString>

#include <functional>

namespace zt {

class AppConfig;
class Dialogs;
class DocumentEditor;
struct DocumentEdit;
enum class MarkRule;

class PageSwitching {
 public:
  // What the pages need of the window around them.
  struct Services {
    Dialogs& dialogs;
    const AppConfig& config;
    WindowCalls calls;                     // run, status and the file context of reading the source back
    std::function<void()> showStage;       // recolours the pattern and redraws
    std::function<void()> refreshCommands; // the page decides what is enabled
  };

  // Installs itself as the page control's leaving and entering handlers and
  // as a listener of the editor.
  PageSwitching(DocumentEditor& editor, MainPages pages, Services services);

  // The settings page's values into the document (before anything is
  // written), as one step when they changed.
  void TakeSettings();
  // The text map page's text back into the current stage; false (the user
  // has been told where) when a line is missing.
  bool CommitTextMap();
  void FillTextMap();

 private:
  bool Leaving(int page);
  void Entered(int page);
  void TakeSettingsAsStep(MarkRule rule);
  bool LeaveSourcePage();
  // An edit made while a page shows: the settings page shows its values
  // again, the text map its stage.
  void ShowEdit(const DocumentEdit& edit);

  DocumentEditor& editor_;
  MainPages pages_;
  Services services_;
  bool takingSettings_ = false;    // the settings page's own edit, which it need not show again
  bool committingTextMap_ = false; // the text map's own edit, which it need not show again
};

} // namespace zt
