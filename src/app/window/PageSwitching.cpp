#include "app/window/PageSwitching.h"

#include "app/config/AppConfig.h"
#include "app/pages/HtmlSourcePage.h"
#include "app/pages/TextMapPage.h"
#include "app/settings/SettingsPage.h"
#include "app/window/PageControl.h"
#include "editor/core/DocumentEditor.h"
#include "editor/map/MapPage.h"
#include "formats/Dialogs.h"
#include "formats/FreshDocumentRead.h"
#include "formats/HtmlReader.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "formats/TextMap.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cstdio>

namespace zt {

PageSwitching::PageSwitching(DocumentEditor& editor, MainPages pages, Services services)
    : editor_(editor), pages_(pages), services_(std::move(services)) {
  pages_.pages->leavingPage = [this](int page) { return Leaving(page); };
  pages_.pages->enteredPage = [this](int page) { Entered(page); };
  editor_.AddListener([this](const DocumentEdit& edit) { ShowEdit(edit); });
}

bool PageSwitching::Leaving(int page) {
  if (!editor_.document().loaded) return false;
  switch (page) {
    case kSettingsPage:
      // Leaving the page counts as an edit, whether or not anything changed.
      TakeSettingsAsStep(MarkRule::Always);
      return true;
    case kSourcePage: return LeaveSourcePage();
    // A text map with a missing line keeps its page, so the text is not lost.
    case kTextMapPage: return CommitTextMap();
    default: return true;
  }
}

void PageSwitching::Entered(int page) {
  services_.refreshCommands();
  const StageDocument& doc = editor_.document();
  switch (page) {
    case kMapPage: pages_.map->setFocus(); break;
    case kSourcePage: {
      pages_.source->SetLines(WriteHtml(doc, services_.config.PageOptionsNow()));
      const std::string note = "注：ヘッダ、フッタは変更しても変わりません。";
      services_.dialogs.Log(note);
      services_.calls.status(QString::fromStdString(note));
      break;
    }
    case kSettingsPage: pages_.settings->ShowSettings(doc); break;
    case kTextMapPage: FillTextMap(); break;
    default: break;
  }
}

void PageSwitching::TakeSettings() { TakeSettingsAsStep(MarkRule::WhenChanged); }

void PageSwitching::TakeSettingsAsStep(MarkRule rule) {
  const QScopedValueRollback taking(takingSettings_, true);
  editor_.Record(
      "設定", [this](StageDocument& doc) { pages_.settings->TakeSettings(doc); }, rule);
}

bool PageSwitching::LeaveSourcePage() {
  // The page is read back through a working file, as any game page is read.
  const std::vector<std::string> lines = pages_.source->Lines();
  bool completed = false;
  std::string workFile;
  services_.calls.run([&] {
    FileContext context = services_.calls.fileContext();
    workFile = context.settings.WorkFile();
    WriteTextLines(workFile, lines);
    pages_.source->ShowParsing();
    completed =
        ReadIntoFreshDocument(editor_.documentToReplace(), context, [&workFile](StageDocument& fresh, FileContext& c) {
          return ReadHtml(fresh, workFile, c);
        }) == ReadOutcome::Completed;
  });
  if (!workFile.empty()) std::remove(workFile.c_str());
  // A page that could not be read keeps its text and the page stays, so
  // that the user can correct it.
  if (!completed) pages_.source->SetLines(lines);
  return completed;
}

bool PageSwitching::CommitTextMap() {
  // The rows before a missing line are taken, as one step of the history.
  std::optional<TextMapError> error;
  const std::vector<std::string> lines = pages_.textMap->Lines();
  {
    const QScopedValueRollback committing(committingTextMap_, true);
    editor_.Record("テキストマップ", [&](StageDocument& d) { error = zt::CommitTextMap(d, lines, nullptr); });
  }
  if (error) {
    services_.dialogs.Notify(error->Message());
    return false;
  }
  services_.showStage();
  return true;
}

void PageSwitching::FillTextMap() { pages_.textMap->SetLines(zt::FillTextMap(editor_.document())); }

void PageSwitching::ShowEdit(const DocumentEdit& edit) {
  const int page = pages_.pages->currentIndex();
  const StageDocument& doc = editor_.document();
  if (edit.ChangesAny({ValueKind::Parameter, ValueKind::HeaderFooter})) {
    // Taken from the page, the values are what it shows; an undo or a redo
    // shows them again.
    if (!takingSettings_ && page == kSettingsPage) pages_.settings->ShowSettings(doc);
    services_.showStage();
  }
  // The text map shows the stage: an edit made elsewhere while it shows (a
  // script, a step chosen in the history) appears in it, unless the user has
  // typed into it, whose text is taken when the page is left.
  if (committingTextMap_ || page != kTextMapPage || pages_.textMap->HasOwnEdits()) return;
  if (std::ranges::any_of(edit.cells, [&doc](const CellChange& c) { return c.stage == doc.currentStage; }))
    FillTextMap();
}

} // namespace zt
