// The commands' enabling follows the editor's state, whatever changed it:
// a new document, a conversion and its undo, the page shown, the undo mode.

#include "MainWindowFixture.h"

#include "app/window/CommandTable.h"
#include "app/window/PageControl.h"

#include <QAction>
#include <QComboBox>

#include <map>

namespace zt::test {
namespace {

using C = Command;

// Builds its window inside each test, after writing the undo mode, so the window reads that mode
// when it is made.
class CommandEnablingTest : public MainWindowFixture {
 protected:
  // The enabling of the commands whose rule depends on the state.
  std::map<C, bool> Enabled() {
    // A map lets one EXPECT_EQ compare the whole set, and a failure prints which commands differ.
    std::map<C, bool> enabled;
    // These eight are the commands whose enabling changes with the document, the page or the
    // history.
    for (const C c :
         {C::SelectStage1, C::SelectStage2, C::EditWorldMap, C::Cut, C::Paste, C::Undo, C::Redo, C::ShowHistory})
      enabled[c] = window->commands().action(c)->isEnabled();
    return enabled;
  }
  void Trigger(C c) { window->commands().action(c)->trigger(); }
};

TEST_F(CommandEnablingTest, TheCommandsFollowTheDocumentThePageAndTheHistory) {
  // Mode 1 is written before Window(), so the window built next uses it. The other test writes
  // mode 0.
  config->Write(keys::kUndoMode, 1);
  Window();
  // Each step runs its action on the one window and then expects the eight enablings and the stage
  // selector's state. A step therefore starts from whatever the steps before it left.
  struct Step {
    const char* what;
    std::function<void()> action;
    std::map<C, bool> enabled;
    bool selector;
  } steps[] = {
      {"no document yet",
       [] {},
       {{C::SelectStage1, false},
        {C::SelectStage2, false},
        {C::EditWorldMap, false},
        {C::Cut, true},
        {C::Paste, true},
        {C::Undo, false},
        {C::Redo, false},
        {C::ShowHistory, true}},
       false},
      {"a new four-stage document",
       [this] { NewDocument(StageType::FourStage); },
       {{C::SelectStage1, true},
        {C::SelectStage2, true},
        {C::EditWorldMap, false},
        {C::Cut, true},
        {C::Paste, true},
        {C::Undo, false},
        {C::Redo, false},
        {C::ShowHistory, true}},
       true},
      {"converted to a map",
       [this] { Trigger(C::ConvertToMapStage); },
       {{C::SelectStage1, true},
        {C::SelectStage2, true},
        {C::EditWorldMap, true},
        {C::Cut, true},
        {C::Paste, true},
        {C::Undo, true},
        {C::Redo, false},
        {C::ShowHistory, true}},
       true},
      {"the conversion undone",
       [this] { Trigger(C::Undo); },
       {{C::SelectStage1, true},
        {C::SelectStage2, true},
        {C::EditWorldMap, false},
        {C::Cut, true},
        {C::Paste, true},
        {C::Undo, false},
        {C::Redo, true},
        {C::ShowHistory, true}},
       true},
      {"the settings page",
       [this] { window->pages().setCurrentIndex(kSettingsPage); },
       {{C::SelectStage1, true},
        {C::SelectStage2, true},
        {C::EditWorldMap, false},
        {C::Cut, false},
        {C::Paste, false},
        {C::Undo, false},
        {C::Redo, true},
        {C::ShowHistory, true}},
       true},
      {"back on the map, as one stage",
       [this] {
         // Back on the map page first, where Cut and Paste are enabled again. The one-stage
         // conversion turns SelectStage2 off, and as a new undo step it turns Redo off.
         window->pages().setCurrentIndex(kMapPage);
         Trigger(C::ConvertToOneStage);
       },
       {{C::SelectStage1, true},
        {C::SelectStage2, false},
        {C::EditWorldMap, false},
        {C::Cut, true},
        {C::Paste, true},
        {C::Undo, true},
        {C::Redo, false},
        {C::ShowHistory, true}},
       true},
  };
  // SCOPED_TRACE puts the step's name on every failure inside it.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.action();
    EXPECT_EQ(Enabled(), step.enabled);
    EXPECT_EQ(window->stageSelector().isEnabled(), step.selector);
  }
}

// Under undo mode 0 the history panel stays disabled, and a conversion gives Undo nothing to take
// back.
TEST_F(CommandEnablingTest, TheHistoryPanelBelongsToTheModeThatKeepsEveryEdit) {
  config->Write(keys::kUndoMode, 0);
  Window();
  NewDocument(StageType::FourStage);
  EXPECT_FALSE(window->commands().action(C::ShowHistory)->isEnabled());
  Trigger(C::ConvertToMapStage);
  EXPECT_FALSE(window->commands().action(C::Undo)->isEnabled()) << "the first mode undoes pen cells only";
  EXPECT_FALSE(window->commands().action(C::Redo)->isEnabled());
}

} // namespace
} // namespace zt::test
