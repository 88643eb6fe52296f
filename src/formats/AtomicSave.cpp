/*
 * Writes each file of a save to a temporary file in the target's folder, then renames them over
 * their targets. Add checks the target, takes its mode, clears day-old leftovers and writes and
 * syncs the temporary file; Commit renames in the order added; the destructor removes whatever
 * Commit did not rename, so a failed or abandoned save leaves the old files as they were.
 */
#include "formats/AtomicSave.h"

#include "formats/FileError.h"
#include "formats/PathText.h"
#include "formats/SystemErrorText.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

constexpr std::string_view kTempPrefix = ".zt-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6; // the X of mkstemps
// Leftovers younger than this (86400 seconds) are kept, as they may belong to a save still
// running.
constexpr std::time_t kStaleSeconds = 24 * 60 * 60;

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
  throw FileOperationError(what, path, error);
}

std::string FolderOf(const std::string& path) {
  const std::string dir = ExtractFileDir(path);
  return dir.empty() ? "./" : dir;
}

// umask can only be read by setting it, so it is set to 0 and put back at once; with umask 022
// this gives 0666 & ~022 = 0644.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The mode of the file that replaces `path`: the old file's when there is
// one, which must be writable; otherwise what a new file gets.
mode_t CheckedTargetMode(const std::string& path) {
  struct stat info {};
  // When stat fails the target is treated as a new file.
  if (::stat(path.c_str(), &info) != 0) return NewFileMode();
  if (S_ISDIR(info.st_mode)) Fail("ファイルを作成できません:", path, EISDIR);
  // A file without any write permission is read-only even for the
  // administrator, as the shell's prompt before replacing it says.
  if (::access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0)
    throw FileError("書き込み禁止のファイルには保存できません: " + path);
  // 07777 keeps the permission, set-id and sticky bits and drops the file-type bits.
  return info.st_mode & 07777;
}

// Removes temporary files of earlier saves that were killed before they ended.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporarySaveName(entry->d_name)) continue;
    const std::string path = folder + entry->d_name;
    struct stat info {};
    // lstat keeps symbolic links from being followed; only regular files past the age limit are
    // removed, and any error is ignored.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > kStaleSeconds)
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

std::string WriteTemporaryWithMode(const std::string& path, std::string_view bytes, mode_t mode) {
  const std::string folder = FolderOf(path);
  RemoveStaleTemporaries(folder);
  // The temporary file sits in the target's folder so the later rename stays within one file
  // system; mkstemps replaces the six X and leaves the 4-byte suffix.
  std::string temp = folder + std::string(kTempPrefix) + std::string(kTempRandom, 'X') + std::string(kTempSuffix);
  const int fd = ::mkstemps(temp.data(), static_cast<int>(kTempSuffix.size()));
  if (fd < 0) Fail("ファイルを作成できません:", path, errno);

  auto failAndRemove = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail("ファイルに書き込めません:", path, error);
  };
  // mkstemps creates the file private to the user; give it the target's mode.
  if (::fchmod(fd, mode) != 0) failAndRemove(errno);
  std::size_t done = 0;
  // write may put fewer bytes than asked, so it loops; an interrupted call is retried.
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      failAndRemove(errno);
    }
    done += static_cast<std::size_t>(put);
  }
  // fsync puts the bytes on disk before any rename can make them the target.
  if (::fsync(fd) != 0) failAndRemove(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail("ファイルに書き込めません:", path, error);
  }
  return temp;
}

} // namespace

bool IsTemporarySaveName(std::string_view name) {
  if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size()) return false;
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix || name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
    return false;
  for (const char c : name.substr(kTempPrefix.size(), kTempRandom))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

AtomicSave::~AtomicSave() {
  for (const Pending& file : pending_) ::unlink(file.temp.c_str());
}

void AtomicSave::Add(const std::string& path, std::string_view bytes) {
  const mode_t mode = CheckedTargetMode(path);
  pending_.push_back({path, WriteTemporaryWithMode(path, bytes, mode)});
}

void AtomicSave::Commit() {
  while (!pending_.empty()) {
    const Pending& file = pending_.front();
    if (::rename(file.temp.c_str(), file.path.c_str()) != 0) Fail("ファイルに書き込めません:", file.path, errno);
    // Each entry leaves the list only after its rename, so if a rename throws, the destructor
    // removes just the temporaries not yet in place.
    pending_.erase(pending_.begin());
  }
}

std::string AtomicSave::WriteTemporary(const std::string& path, std::string_view bytes) {
  // No check of the target here, and the new-file mode instead of the target's.
  return WriteTemporaryWithMode(path, bytes, NewFileMode());
}

} // namespace zt
