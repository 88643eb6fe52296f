#include "app/window/Autosave.h"

#include "app/config/AppConfig.h"
#include "app/window/MainWindow.h"
#include "formats/FreshDocumentRead.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QDateTime>

#include <cstdlib>
#include <fstream>

namespace zt {
namespace {

constexpr int kMinute = 60 * 1000;

// A document opened from or saved to an encrypted project is not written in
// plain text: the recovery file would give away what the password protects.
bool ProtectedByPassword(const StageDocument& doc) {
  if (doc.documentName == kUntitled) return false;
  std::ifstream file(doc.documentName, std::ios::binary);
  return file.get() == 0x17;
}

// The editor's hooks without the recent files: a restored recovery file is
// not a file the user opened.
class RestoreHooks : public EditorHooks {
 public:
  explicit RestoreHooks(EditorHooks& editor) : editor_(editor) {}
  void SetStageSelectorItems(int count) override { editor_.SetStageSelectorItems(count); }
  void EnableStageCommands(StageType type) override { editor_.EnableStageCommands(type); }
  void EnableSettings(StageType type) override { editor_.EnableSettings(type); }
  void LoadDocumentImages(StageDocument& doc) override { editor_.LoadDocumentImages(doc); }
  void RedrawMap() override { editor_.RedrawMap(); }
  void DocumentReplaced(StageDocument& doc) override { editor_.DocumentReplaced(doc); }
  void RefreshWindow() override { editor_.RefreshWindow(); }
  void BookmarksChanged() override { editor_.BookmarksChanged(); }

 private:
  EditorHooks& editor_;
};

} // namespace

Autosave::Autosave(MainWindow& window)
    : QObject(&window), window_(window), store_(window.config().programFolder() + "recovery/") {
  connect(&timer_, &QTimer::timeout, this, &Autosave::Tick);
}

void Autosave::Start() {
  const int minutes = window_.config().Read(keys::kAutosave);
  // The recovery test sets a short interval in milliseconds.
  const char* testInterval = std::getenv("ZARNOTOOL_AUTOSAVE_MS");
  const int interval = testInterval ? std::atoi(testInterval) : minutes * kMinute;
  if (minutes <= 0 || interval <= 0) {
    timer_.stop();
    store_.Remove();
    return;
  }
  timer_.start(interval);
}

void Autosave::Tick() {
  const StageDocument& doc = window_.document();
  if (!doc.loaded || !doc.modified() || ProtectedByPassword(doc)) {
    if (store_.HasFile()) store_.Remove();
    return;
  }
  window_.RunCommand([&] { store_.Write(doc); });
}

void Autosave::OfferRecovery() {
  for (const RecoveryEntry& entry : store_.Abandoned()) {
    const std::string when =
        QDateTime::fromSecsSinceEpoch(entry.writtenAt).toString("yyyy/MM/dd HH:mm:ss").toStdString();
    const Answer answer = window_.dialogs().Ask({"確認",
                                                 "前回、保存されていない編集内容があります。復元しますか？\r\n" +
                                                     entry.documentName + "\r\n" + when,
                                                 Buttons::YesNo, Icon::Question});
    if (answer == Answer::Yes) {
      Restore(entry);
      return; // one document at a time: the others are offered at the next start
    }
    if (window_.dialogs().Ask({"確認", "復元しない内容は削除されます。よろしいですか？", Buttons::YesNo,
                               Icon::Question}) == Answer::Yes)
      RecoveryStore::Discard(entry);
  }
}

void Autosave::Restore(const RecoveryEntry& entry) {
  window_.RunCommand([&] {
    FileContext context = window_.MakeFileContext();
    RestoreHooks hooks(context.hooks);
    FileContext restoring{context.dialogs, hooks, context.settings};
    const std::string path = entry.project;
    if (ReadIntoFreshDocument(window_.document(), restoring, [&path](StageDocument& fresh, FileContext& c) {
          return ReadProject(fresh, path, c);
        }) != ReadOutcome::Completed)
      return;
    StageDocument& doc = window_.document();
    doc.documentName = entry.documentName;
    doc.SetModified(true);
    window_.UpdateTitle();
    RecoveryStore::Discard(entry);
    // Written again at once: this run now holds the unsaved work.
    store_.Write(doc);
  });
}

} // namespace zt
