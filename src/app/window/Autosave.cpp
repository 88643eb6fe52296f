#include "app/window/Autosave.h"

#include "app/config/AppConfig.h"
#include "editor/core/DocumentEditor.h"
#include "formats/Dialogs.h"
#include "formats/FreshDocumentRead.h"
#include "formats/ProjectFile.h"

#include <QDateTime>

#include <cstdlib>
#include <memory>
#include <utility>

namespace zt {
namespace {

constexpr int kMinute = 60 * 1000;

} // namespace

Autosave::Autosave(QObject& owner, Services services)
    : QObject(&owner), services_(std::move(services)), store_(services_.config.programFolder() + "recovery/") {
  connect(&timer_, &QTimer::timeout, this, &Autosave::Tick);
}

void Autosave::Start() {
  const int minutes = services_.config.Read(keys::kAutosave);
  if (minutes <= 0) {
    timer_.stop();
    Remove();
    return;
  }
  // The recovery test shortens the interval to milliseconds.
  const char* testInterval = std::getenv("ZARNOTOOL_AUTOSAVE_MS");
  const int shortened = testInterval ? std::atoi(testInterval) : 0;
  timer_.start(shortened > 0 ? shortened : minutes * kMinute);
}

void Autosave::Tick() {
  const StageDocument& doc = services_.editor.document();
  if (doc.loaded && doc.modified()) Write();
  else Remove();
}

void Autosave::Write() {
  auto copy = std::make_shared<StageDocument>(services_.editor.document());
  copy->onModifiedChanged = nullptr;
  copy->onCellWritten = nullptr;
  writer_.Post([this, copy, password = Password()] {
    try {
      store_.Write(*copy, password);
      QMetaObject::invokeMethod(
          this, [this] { failed_ = false; }, Qt::QueuedConnection);
    } catch (const std::exception& e) {
      QMetaObject::invokeMethod(
          this, [this, message = std::string(e.what())] { Failed(message); }, Qt::QueuedConnection);
    }
  });
}

void Autosave::Failed(const std::string& message) {
  // Said once, not every few minutes while the folder stays unwritable.
  if (!std::exchange(failed_, true)) services_.dialogs.Notify(message);
}

void Autosave::Remove() {
  writer_.Post([this] { store_.Remove(); });
}

void Autosave::Closed() {
  Remove();
  Settle();
}

void Autosave::Protect(const std::optional<std::string>& password) {
  if (password) protection_ = Protection{services_.editor.document().documentName, *password};
}

std::optional<std::string> Autosave::Password() const {
  if (!protection_ || protection_->documentName != services_.editor.document().documentName) return std::nullopt;
  return protection_->password;
}

void Autosave::DocumentRead(const std::optional<std::string>& password) {
  Remove();
  Protect(password);
}

void Autosave::DocumentSaved(const std::optional<std::string>& password) {
  Remove();
  Protect(password);
}

void Autosave::OfferRecovery() {
  for (const RecoveryEntry& entry : store_.Abandoned()) {
    const std::string when =
        QDateTime::fromSecsSinceEpoch(entry.writtenAt).toString("yyyy/MM/dd HH:mm:ss").toStdString();
    const Answer answer = services_.dialogs.Ask(
        {"確認", "前回、保存されていない編集内容があります。復元しますか？\r\n" + entry.documentName + "\r\n" + when,
         Buttons::YesNo, Icon::Question});
    if (answer == Answer::Yes) {
      Restore(entry);
      return; // one document at a time: the others are offered at the next start
    }
    if (services_.dialogs.Ask(
            {"確認", "復元しない内容は削除されます。よろしいですか？", Buttons::YesNo, Icon::Question}) == Answer::Yes)
      RecoveryStore::Discard(entry);
  }
}

void Autosave::Restore(const RecoveryEntry& entry) {
  services_.calls.run([&] {
    // The bookmarks were saved with the work, whatever the option says. A
    // restored file is not one the user opened: it joins no recent files.
    FileContext restoring = services_.calls.fileContext();
    restoring.settings.bookmarksWithProjects = true;
    const std::string path = entry.project;
    if (ReadIntoFreshDocument(services_.editor.documentToReplace(), restoring,
                              [&path](StageDocument& fresh, FileContext& c) { return ReadProject(fresh, path, c); }) !=
        ReadOutcome::Completed)
      return; // a wrong password, say: the work stays and is offered again
    // An unsaved document under the name it had, encrypted as it was.
    if (protection_ && protection_->documentName == path) protection_->documentName = entry.documentName;
    services_.editor.SetDocumentName(entry.documentName);
    services_.editor.MarkModifiedOutsideHistory();
    services_.showTitle();
    RecoveryStore::Discard(entry);
    // Written again at once: this run now holds the unsaved work.
    Write();
  });
}

} // namespace zt
