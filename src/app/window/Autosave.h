#pragma once
// Autosave of unsaved work and its recovery: while the document is modified,
// a recovery project is written every few minutes ("自動保存"), without
// touching the document's name, its modified mark, the title or the recent
// files; a document opened from or saved to an encrypted project is written
// encrypted with its password. The document is copied as it is and the files
// are written on a thread of their own, so editing never waits for the disk.
// A normal close, a save and a new or read document remove it. At start-up,
// work left behind by a run that did not close normally is offered back.

#include "app/window/TaskQueue.h"
#include "app/window/WindowCalls.h"
#include "formats/RecoveryStore.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace zt {

class AppConfig;
class Dialogs;
class DocumentEditor;

class Autosave : public QObject {
  Q_OBJECT

 public:
  struct Services {
    const AppConfig& config;
    Dialogs& dialogs;
    DocumentEditor& editor; // the document, and its mark for restored work
    WindowCalls calls;
    std::function<void()> showTitle;
  };
  // A child of `owner`.
  Autosave(QObject& owner, Services services);

  // Follows the option (again after the options dialog).
  void Start();
  // Writes the recovery project of a modified document; removes it once
  // the document is saved or unchanged.
  void Tick();
  // Asks about work left behind by ended runs.
  void OfferRecovery();

  // A read replaced the document; `password` opened it when it was an
  // encrypted project (Shift-JIS bytes).
  void DocumentRead(const std::optional<std::string>& password);
  // The document was saved, encrypted with `password` when given.
  void DocumentSaved(const std::optional<std::string>& password);
  // A new document was made.
  void DocumentCreated() { Remove(); }
  // The window closes normally: the file goes, and the close waits for it.
  void Closed();
  // Returns once the files are as the calls so far asked.
  void Settle() { writer_.Wait(); }

 private:
  // The password that protects the project file of this name.
  struct Protection {
    std::string documentName;
    std::string password;
  };

  void Restore(const RecoveryEntry& entry);
  // The document as it is now into the recovery files, and their removal;
  // both run on the writer's thread, in the order asked.
  void Write();
  void Remove();
  void Failed(const std::string& message);
  void Protect(const std::optional<std::string>& password);
  // The password of the document as it is now named, if it has one.
  std::optional<std::string> Password() const;

  Services services_;
  RecoveryStore store_;
  TaskQueue writer_; // after the store, which it uses until it ends
  QTimer timer_;
  std::optional<Protection> protection_;
  bool failed_ = false; // the last write failed and the user was told
};

} // namespace zt
