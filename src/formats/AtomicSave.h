#pragma once
// Saves that never leave a half-written file under a target's name: each new
// file is written whole to a temporary file in the target's folder and
// renamed over the target only when every file of the save is complete.
//
// Temporary files are named ".zt-XXXXXX.tmp"; a save removes the ones of
// that pattern older than a day from its folder (left by a save that was
// killed), while younger ones may belong to a save still running elsewhere.

#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Whether a file name (without its folder) has the temporary files' pattern.
bool IsTemporarySaveName(std::string_view name);

class AtomicSave {
 public:
  AtomicSave() = default;
  ~AtomicSave(); // removes the temporary files of a save that was not committed
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // Writes the bytes to a temporary file beside `path`. Refuses a target the
  // user may not write (or one marked read-only for everybody) and a folder.
  // Throws FileError naming `path`; nothing is left behind then.
  void Add(const std::string& path, std::string_view bytes);
  // Renames every temporary file over its target, in the order added.
  // Throws FileError naming the target that could not be replaced.
  void Commit();

  // Writes the bytes to a new temporary file beside `path` (with the mode a
  // new file gets) and returns its name; the caller puts it in place.
  static std::string WriteTemporary(const std::string& path, std::string_view bytes);

 private:
  struct Pending {
    std::string path;
    std::string temp;
  };
  std::vector<Pending> pending_;
};

} // namespace zt
