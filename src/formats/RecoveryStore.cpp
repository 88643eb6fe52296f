#include "formats/RecoveryStore.h"

#include "document/StageDocument.h"
#include "formats/AtomicSave.h"
#include "formats/Cryptogram.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace zt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "recovery-";
constexpr const char* kExtensions[] = {".zpp", ".sri", ".name", ".lock"};

// Takes the lock of a base name; -1 when another process holds it.
int TakeLock(const std::string& base) {
  const int fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void RemoveFiles(const std::string& base) {
  std::error_code ignored;
  for (const char* extension : kExtensions) fs::remove(base + extension, ignored);
}

std::string BaseOf(const fs::path& file) { return (file.parent_path() / file.stem()).string(); }

// A run that ended before its first autosave leaves only its lock file. One
// that nobody holds and that is older than a minute goes: a younger one may
// belong to an editor that is starting and has not taken its lock yet.
void RemoveLoneLocks(const std::string& folder) {
  std::error_code error;
  const auto minuteAgo = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    const fs::path path = file.path();
    if (path.extension() != ".lock" || path.filename().string().rfind(kPrefix, 0) != 0) continue;
    const std::string base = BaseOf(path);
    std::error_code ignored;
    if (fs::exists(base + ".zpp", ignored) || fs::last_write_time(path, ignored) > minuteAgo) continue;
    const int fd = TakeLock(base);
    if (fd < 0) continue;
    RemoveFiles(base);
    ::close(fd);
  }
}

// Gives the files of an ended run a name of their own (the process id with
// the time and a number), so that a new run whose process has the same id
// neither overwrites nor removes them before they are offered.
void MoveAside(const std::string& base) {
  const std::string stamp = base + "-" + std::to_string(std::time(nullptr));
  std::string target = stamp;
  std::error_code ignored;
  for (int n = 1; fs::exists(target + ".zpp", ignored) || fs::exists(target + ".lock", ignored); ++n)
    target = stamp + "-" + std::to_string(n);
  for (const char* extension : {".sri", ".name", ".zpp"})
    if (fs::exists(base + extension, ignored)) fs::rename(base + extension, target + extension, ignored);
}

} // namespace

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  RemoveLoneLocks(folder_);
  // The process id names this run's files. A process of the same id in
  // another container that shares the folder may hold that name: the next
  // free one is taken then.
  const std::string first = folder_ + kPrefix + std::to_string(::getpid());
  ownBase_ = first;
  for (int n = 1; (lockFd_ = TakeLock(ownBase_)) < 0 && n < 100; ++n) ownBase_ = first + "-" + std::to_string(n);
  if (lockFd_ < 0) ownBase_ = first;
  else if (fs::exists(ownBase_ + ".zpp", ignored)) MoveAside(ownBase_);
}

RecoveryStore::~RecoveryStore() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::string RecoveryStore::Base() const { return ownBase_; }

void RecoveryStore::Write(const StageDocument& doc, const std::optional<std::string>& password) {
  std::string project = JoinLinesCrLf(ProjectLines(doc));
  // What the user protected with a password is not written in plain text.
  if (password) project = EncryptBytes(project, *password, DosTimeFromUnix(std::time(nullptr)));
  // One save: the files replace the old ones only when all are written, the
  // project last, so that a project that exists has its name beside it.
  AtomicSave save;
  save.Add(Base() + ".name", JoinLinesCrLf({doc.documentName}));
  if (!doc.bookmarks.empty()) save.Add(Base() + ".sri", JoinLinesCrLf(doc.bookmarks));
  save.Add(Base() + ".zpp", project);
  save.Commit();
  if (doc.bookmarks.empty()) {
    std::error_code ignored;
    fs::remove(Base() + ".sri", ignored);
  }
}

void RecoveryStore::Remove() {
  std::error_code ignored;
  for (const char* extension : {".zpp", ".sri", ".name"}) fs::remove(Base() + extension, ignored);
}

std::vector<RecoveryEntry> RecoveryStore::Abandoned() const {
  std::vector<RecoveryEntry> entries;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_, error)) {
    const fs::path path = file.path();
    if (path.extension() != ".zpp" || path.filename().string().rfind(kPrefix, 0) != 0) continue;
    const std::string base = BaseOf(path);
    if (base == ownBase_) continue;
    const int fd = TakeLock(base);
    if (fd < 0) continue; // that editor is still running
    ::close(fd);
    RecoveryEntry entry;
    entry.project = path.string();
    entry.documentName = kUntitled;
    try {
      const std::vector<std::string> name = ReadTextLines(base + ".name");
      if (!name.empty() && !name[0].empty()) entry.documentName = name[0];
    } catch (const std::exception&) {
      // Without its name the work is still offered, as an untitled document.
    }
    struct stat info {};
    if (::stat(entry.project.c_str(), &info) == 0) entry.writtenAt = info.st_mtime;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.writtenAt > b.writtenAt; });
  return entries;
}

void RecoveryStore::Discard(const RecoveryEntry& entry) { RemoveFiles(BaseOf(entry.project)); }

} // namespace zt
