#pragma once
// Recovery projects of unsaved work, in a folder of their own. Each running
// editor writes its own file ("recovery-" + process id + ".zpp", bookmarks in
// the ".sri" beside it, the document's name in a ".name" file) and holds a
// lock on its ".lock" file while it runs. The lock goes with the process,
// however it ends, so a file whose lock can be taken was left behind by a
// run that did not close normally, and a file of an editor still running is
// never offered to another. Files an ended run left under the name a new
// run takes (its process had the same id) are moved to a name of their own
// first, so they are still offered.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace zt {

class StageDocument;

struct RecoveryEntry {
  std::string project;      // the recovery project file
  std::string documentName; // the name the document had (UTF-8)
  std::time_t writtenAt = 0;
};

class RecoveryStore {
 public:
  // Creates the folder when needed, takes this run's lock and removes the
  // lock files of ended runs that left no work.
  explicit RecoveryStore(std::string folder);
  ~RecoveryStore(); // releases the lock; the files stay
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Writes the document as a recovery project, its files as one save (none
  // replaces its old file unless all are written), the project encrypted
  // with the password when one is given (Shift-JIS bytes). The document is
  // not changed. Throws FileError.
  void Write(const StageDocument& doc, const std::optional<std::string>& password = std::nullopt);
  // Removes this run's recovery files (a normal close, a save).
  void Remove();

  // Files of runs that have ended without removing them, newest first.
  std::vector<RecoveryEntry> Abandoned() const;
  // Removes an abandoned file and those beside it.
  static void Discard(const RecoveryEntry& entry);

 private:
  std::string Base() const; // this run's files without extension

  std::string folder_;
  std::string ownBase_;
  int lockFd_ = -1;
};

} // namespace zt
