#pragma once
// New documents of a type, converting the type, and choosing the stage the
// editor shows.

#include "document/StageType.h"

namespace zt {

class CommandTable;
class MainWindow;

class StageCommands {
 public:
  explicit StageCommands(MainWindow& window) : window_(window) {}

  // Binds the new-document, stage and conversion commands.
  void Bind(CommandTable& commands);
  void NewDocument(StageType type);
  // Commands, settings and stage selector as a document of the type has them.
  void ShowStageType(StageType type);
  // Converts the document to the type, as one step of the history.
  void ConvertType(StageType type);
  // Shows the document's type after it changed (converted, undone, redone).
  void TypeChanged();
  void SelectStage(int index);

  // The stage selector: "ステージ１" alone, or the four stages.
  void SetSelectorItems(int count);

 private:
  // The check mark and the selector item of a stage.
  void ShowChosen(int index);

  MainWindow& window_;
};

} // namespace zt
