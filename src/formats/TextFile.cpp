#include "formats/TextFile.h"

#include "document/ShiftJisText.h"
#include "formats/AtomicSave.h"
#include "formats/DocumentFile.h"
#include "formats/FileError.h"
#include "formats/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
  throw FileOperationError(what, path, error);
}

// Closes a descriptor when the scope ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileError TooLarge(const std::string& path, std::size_t maxBytes) {
  return FileError("ファイルが大きすぎます (" + std::to_string(maxBytes >> 20) + "MBまで): " + path);
}

// The whole file; FileError when it holds more than `maxBytes`, found from
// its size before reading where the size is known (a regular file) and
// while reading otherwise (a pipe or a device).
std::string ReadFileUpTo(const std::string& path, std::size_t maxBytes) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) Fail("ファイルを開けません:", path, errno);
  struct stat info {};
  const bool regular = ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode);
  if (regular && static_cast<std::size_t>(info.st_size) > maxBytes) throw TooLarge(path, maxBytes);
  std::string bytes;
  // Room for the whole file at once: growing by doubling would copy a large
  // file several times over and touch twice its size in fresh memory.
  if (regular) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("ファイルを読めません:", path, errno);
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) throw TooLarge(path, maxBytes);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

} // namespace

std::string ReadFileBytes(const std::string& path) { return ReadFileUpTo(path, std::string().max_size()); }

std::string ReadDocumentBytes(const std::string& path) { return ReadFileUpTo(path, kMaxDocumentBytes); }

std::vector<std::string> ReadDocumentLines(const std::string& path) { return SplitLines(ReadDocumentBytes(path)); }

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitLines(ReadFileBytes(path)); }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicSave save;
  save.Add(path, bytes);
  save.Commit();
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileAtomically(path, JoinLinesCrLf(lines));
}

bool CopyFileNoOverwrite(const std::string& from, const std::string& to) {
  // Write a complete temporary copy, then link it in place: link() refuses
  // an existing target, so nothing is ever overwritten.
  std::string temp;
  try {
    temp = AtomicSave::WriteTemporary(to, ReadFileBytes(from));
  } catch (const FileError&) {
    return false;
  }
  const bool linked = ::link(temp.c_str(), to.c_str()) == 0;
  ::unlink(temp.c_str());
  return linked;
}

} // namespace zt
