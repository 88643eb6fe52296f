#include "app/window/StageCommands.h"

#include "app/config/AppConfig.h"
#include "app/settings/SettingsPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/Autosave.h"
#include "app/window/CommandTable.h"
#include "app/window/DocumentSetup.h"
#include "app/window/FileCommands.h"
#include "app/window/FilePicker.h"
#include "app/window/PageSwitching.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "editor/core/DocumentEditor.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

namespace zt {
namespace {

constexpr Command kStageCommands[] = {Command::SelectStage1, Command::SelectStage2, Command::SelectStage3,
                                      Command::SelectStage4};
constexpr const char* kSelectorItems[] = {"ステージ１", "ステージ２", "ステージ３", "ステージ４"};

} // namespace

void StageCommands::SetSelectorItems(int count) {
  QComboBox& selector = parts_.selector;
  const QSignalBlocker quiet(selector);
  selector.clear();
  for (int i = 0; i < count; ++i) selector.addItem(QString::fromUtf8(kSelectorItems[i]));
  selector.setCurrentIndex(0);
}

void StageCommands::ShowStageType(StageType type) {
  parts_.refreshCommands();
  parts_.settings.EnableForType(type);
  SetSelectorItems(type == StageType::OneStage ? 1 : 4);
}

StageCommands::StageCommands(Parts parts) : parts_(std::move(parts)) {
  parts_.editor.AddListener([this](const DocumentEdit& edit) {
    if (edit.ChangesAny({ValueKind::StageType})) TypeChanged();
  });
  // Whoever shows another stage (these commands, a bookmark), its check mark,
  // its selector item and its colours follow.
  parts_.editor.onStageShown = [this] {
    ShowChosen(document().currentStage);
    parts_.setup.ShowStage();
  };
}

const StageDocument& StageCommands::document() const { return parts_.editor.document(); }

void StageCommands::Bind(CommandTable& c) {
  c.Bind(Command::NewOneStage, [this] { NewDocument(StageType::OneStage); });
  c.Bind(Command::NewFourStage, [this] { NewDocument(StageType::FourStage); });
  c.Bind(Command::NewMapStage, [this] { NewDocument(StageType::MapStage); });
  for (int i = 0; i < 4; ++i) c.Bind(kStageCommands[i], [this, i] { SelectStage(i); });
  c.Bind(Command::ConvertToOneStage, [this] { ConvertType(StageType::OneStage); });
  c.Bind(Command::ConvertToFourStage, [this] { ConvertType(StageType::FourStage); });
  c.Bind(Command::ConvertToMapStage, [this] { ConvertType(StageType::MapStage); });
}

void StageCommands::NewDocument(StageType type) {
  // The open document stays exactly as it is (name, stages, modified mark,
  // recovery copy) until the user has chosen a pattern for the new one.
  if (!parts_.fileCommands.AskToSaveModified()) return;
  StageDocument& doc = parts_.editor.documentToReplace();
  // The chooser starts on the open document's pattern; before the first
  // document that is the settings' start-up value, "pattern.gif".
  const auto pattern = parts_.files.ChoosePattern(parts_.config.Read(keys::kHtmlDir),
                                                  Utf8FromShiftJis(doc.Text(ParamId::filename_pattern)));
  if (!pattern) return;

  doc.ClearGrids();
  doc.ApplyDefaults();
  doc.SetModified(false);
  parts_.editor.Reset(); // the old steps do not fit the cleared grids
  parts_.autosave.DocumentCreated();
  doc.currentStage = 0;
  doc.stageType = type;
  ShowStageType(type);
  parts_.commands.action(Command::SelectStage1)->setChecked(true);
  parts_.setup.StartNewDocument(*pattern);
}

void StageCommands::ConvertType(StageType type) {
  if (document().stageType == type) {
    TypeChanged();
    return;
  }
  // The editor's listener shows the new type (TypeChanged).
  parts_.editor.Apply({"ステージタイプの変更", {}, {}, {StageTypeChange{{}, type}}});
}

void StageCommands::TypeChanged() {
  const StageDocument& doc = document();
  const StageType type = doc.stageType;
  ShowStageType(type);
  if (type != StageType::OneStage) {
    QComboBox& selector = parts_.selector;
    const QSignalBlocker quiet(selector);
    selector.setCurrentIndex(doc.currentStage);
    return;
  }
  // One stage: the first shows, its check mark and colours with it.
  if (doc.currentStage != 0) {
    parts_.editor.SetCurrentStage(0);
    return;
  }
  ShowChosen(0);
  parts_.setup.ShowStage();
}

void StageCommands::ShowChosen(int index) {
  parts_.commands.action(kStageCommands[index])->setChecked(true);
  QComboBox& selector = parts_.selector;
  const QSignalBlocker quiet(selector);
  selector.setCurrentIndex(index);
}

void StageCommands::SelectStage(int index) {
  if (index < 0 || index > 3) return;
  const StageDocument& doc = document();
  ShowChosen(index);
  if (parts_.textMapShown()) {
    // The text of the stage shown goes back into it first; after an error
    // that stage stays, and so do its check mark and selector item.
    if (!parts_.pages.CommitTextMap()) {
      ShowChosen(doc.currentStage);
      return;
    }
    parts_.editor.SetCurrentStage(index);
    parts_.pages.FillTextMap();
    return;
  }
  parts_.editor.SetCurrentStage(index);
  parts_.accessories.StageChanged();
}

} // namespace zt
