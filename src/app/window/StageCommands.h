#pragma once
// New documents of a type, converting the type, and choosing the stage the
// editor shows.

#include "document/StageType.h"

#include <functional>

class QComboBox;

namespace zt {

class AccessoryWindows;
class AppConfig;
class Autosave;
class CommandTable;
class DocumentEditor;
class DocumentSetup;
class FileCommands;
class FilePicker;
class PageSwitching;
class SettingsPage;
class StageDocument;

class StageCommands {
 public:
  struct Parts {
    const AppConfig& config;
    FilePicker& files;      // the pattern chooser of a new document
    DocumentEditor& editor; // the document and its history
    CommandTable& commands; // the stage commands' check marks
    QComboBox& selector;    // the stage selector
    SettingsPage& settings; // its groups follow the type
    AccessoryWindows& accessories;
    Autosave& autosave;
    DocumentSetup& setup;       // shows the stage chosen
    FileCommands& fileCommands; // asks to save before a new document
    PageSwitching& pages;       // the text map's stage
    std::function<bool()> textMapShown;
    std::function<void()> refreshCommands;
  };
  // Listens to the editor: a type converted, undone or redone shows.
  explicit StageCommands(Parts parts);
  StageCommands(const StageCommands&) = delete;
  StageCommands& operator=(const StageCommands&) = delete;

  // Binds the new-document, stage and conversion commands.
  void Bind(CommandTable& commands);
  void NewDocument(StageType type);
  // Commands, settings and stage selector as a document of the type has them.
  void ShowStageType(StageType type);
  // Converts the document to the type, as one step of the history.
  void ConvertType(StageType type);
  void SelectStage(int index);

  // The stage selector: "ステージ１" alone, or the four stages.
  void SetSelectorItems(int count);

 private:
  // Shows the document's type after it changed.
  void TypeChanged();
  // The check mark and the selector item of a stage.
  void ShowChosen(int index);

  const StageDocument& document() const;

  Parts parts_;
};

} // namespace zt
