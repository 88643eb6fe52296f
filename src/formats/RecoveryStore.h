#pragma once
// Recovery projects of unsaved work, in a folder of their own. Each running
// editor writes its own file ("recovery-" + process id + ".zpp", bookmarks in
// the ".sri" beside it, the document's name in a ".name" file) and holds a
// lock on its ".lock" file while it runs. The lock goes with the process,
// however it ends, so a file whose lock can be taken was left behind by a
// run that did not close normally, and a file of an editor still running is
// never offered to another.

#include <ctime>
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
  // Creates the folder when needed and takes this run's lock.
  explicit RecoveryStore(std::string folder);
  ~RecoveryStore(); // releases the lock; the files stay
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Writes the document as a recovery project (each file whole, through a
  // temporary file). The document is not changed.
  void Write(const StageDocument& doc);
  // Removes this run's recovery files (a normal close, a save).
  void Remove();
  bool HasFile() const;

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
