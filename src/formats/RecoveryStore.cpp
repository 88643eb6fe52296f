#include "formats/RecoveryStore.h"

#include "document/StageDocument.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

} // namespace

RecoveryStore::RecoveryStore(std::string folder)
    : folder_(std::move(folder)), ownBase_(folder_ + kPrefix + std::to_string(::getpid())) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  lockFd_ = TakeLock(ownBase_);
}

RecoveryStore::~RecoveryStore() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::string RecoveryStore::Base() const { return ownBase_; }

void RecoveryStore::Write(const StageDocument& doc) {
  WriteTextLines(Base() + ".name", {doc.documentName});
  if (doc.bookmarks.empty()) {
    std::error_code ignored;
    fs::remove(Base() + ".sri", ignored);
  } else {
    WriteBookmarkFile(Base() + ".sri", doc.bookmarks);
  }
  // The project last: a file that exists is complete with its name beside it.
  WriteTextLines(Base() + ".zpp", ProjectLines(doc));
}

void RecoveryStore::Remove() {
  std::error_code ignored;
  for (const char* extension : {".zpp", ".sri", ".name"}) fs::remove(Base() + extension, ignored);
}

bool RecoveryStore::HasFile() const { return fs::exists(Base() + ".zpp"); }

std::vector<RecoveryEntry> RecoveryStore::Abandoned() const {
  std::vector<RecoveryEntry> entries;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_, error)) {
    const fs::path path = file.path();
    if (path.extension() != ".zpp" || path.filename().string().rfind(kPrefix, 0) != 0) continue;
    const std::string base = (path.parent_path() / path.stem()).string();
    if (base == ownBase_) continue;
    const int fd = TakeLock(base);
    if (fd < 0) continue; // that editor is still running
    ::close(fd);
    RecoveryEntry entry;
    entry.project = path.string();
    try {
      const std::vector<std::string> name = ReadTextLines(base + ".name");
      if (!name.empty()) entry.documentName = name[0];
    } catch (const std::exception&) {
      entry.documentName = kUntitled;
    }
    struct stat info {};
    if (::stat(entry.project.c_str(), &info) == 0) entry.writtenAt = info.st_mtime;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.writtenAt > b.writtenAt; });
  return entries;
}

void RecoveryStore::Discard(const RecoveryEntry& entry) {
  RemoveFiles((fs::path(entry.project).parent_path() / fs::path(entry.project).stem()).string());
}

} // namespace zt
