#include "app/window/StageCommands.h"

#include "app/config/AppConfig.h"
#include "app/settings/SettingsPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/Autosave.h"
#include "app/window/CommandTable.h"
#include "app/window/DocumentSetup.h"
#include "app/window/FileCommands.h"
#include "app/window/FilePicker.h"
#include "app/window/MainWindow.h"
#include "app/window/PageControl.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "editor/core/DocumentEditor.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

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
  QComboBox& selector = window_.stageSelector();
  const QSignalBlocker quiet(selector);
  selector.clear();
  for (int i = 0; i < count; ++i) selector.addItem(QString::fromUtf8(kSelectorItems[i]));
  selector.setCurrentIndex(0);
}

void StageCommands::ShowStageType(StageType type) {
  window_.RefreshCommands();
  window_.settingsPage().EnableForType(type);
  SetSelectorItems(type == StageType::OneStage ? 1 : 4);
}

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
  if (!window_.fileCommands().AskToSaveModified()) return;
  StageDocument& doc = window_.document();
  // The chooser starts on the open document's pattern; before the first
  // document that is the settings' start-up value, "pattern.gif".
  const auto pattern = window_.files().ChoosePattern(window_.config().Read(keys::kHtmlDir),
                                                     Utf8FromShiftJis(doc.Text(ParamId::filename_pattern)));
  if (!pattern) return;

  doc.ClearGrids();
  doc.ApplyDefaults();
  doc.SetModified(false);
  window_.editor().Reset(); // the old steps do not fit the cleared grids
  window_.autosave().DocumentCreated();
  doc.currentStage = 0;
  doc.stageType = type;
  ShowStageType(type);
  window_.commands().action(Command::SelectStage1)->setChecked(true);
  window_.documentSetup().StartNewDocument(*pattern);
}

void StageCommands::ConvertType(StageType type) {
  if (window_.document().stageType == type) {
    TypeChanged();
    return;
  }
  // The editor's listener shows the new type (TypeChanged).
  window_.editor().Apply({"ステージタイプの変更", {}, {}, {StageTypeChange{{}, type}}});
}

void StageCommands::TypeChanged() {
  StageDocument& doc = window_.document();
  const StageType type = doc.stageType;
  ShowStageType(type);
  if (type != StageType::OneStage) {
    QComboBox& selector = window_.stageSelector();
    const QSignalBlocker quiet(selector);
    selector.setCurrentIndex(doc.currentStage);
    return;
  }
  doc.currentStage = 0;
  window_.commands().action(Command::SelectStage1)->setChecked(true);
  window_.RecolourPattern();
  window_.RedrawMap();
}

void StageCommands::ShowChosen(int index) {
  window_.commands().action(kStageCommands[index])->setChecked(true);
  QComboBox& selector = window_.stageSelector();
  const QSignalBlocker quiet(selector);
  selector.setCurrentIndex(index);
}

void StageCommands::SelectStage(int index) {
  if (index < 0 || index > 3) return;
  StageDocument& doc = window_.document();
  ShowChosen(index);
  if (window_.currentPage() == kTextMapPage) {
    // The text of the stage shown goes back into it first; after an error
    // that stage stays, and so do its check mark and selector item.
    if (!window_.CommitTextMap()) {
      ShowChosen(doc.currentStage);
      return;
    }
    doc.currentStage = index;
    window_.FillTextMap();
    return;
  }
  doc.currentStage = index;
  window_.RecolourPattern();
  window_.RedrawMap();
  window_.accessories().StageChanged();
}

} // namespace zt
