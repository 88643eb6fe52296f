/*
 * Encrypts and decrypts project files in memory and in place. EncryptBytes builds the header
 * (magic, DOS time, password XOR-ed with kMask) and enciphers the rest with the password;
 * DecryptBytes reads the stored password back from the header and deciphers only when it matches.
 * The file functions read the whole file, convert it and put the result in place through
 * AtomicSave, optionally keeping the old file under another extension; decryption also restores
 * the modification time kept in the header.
 */
#include "formats/Cryptogram.h"

#include "formats/AtomicSave.h"
#include "formats/FileError.h"
#include "formats/PathText.h"
#include "formats/TextFile.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

constexpr unsigned char kMask = 0x9C;
constexpr std::size_t kBlock = 1024;
constexpr char kMagic[] = "\x17\x00LOCKED";

// XOR with the password, the key position starting again every block.
void Encipher(std::string& bytes, std::size_t from, std::string_view password) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    // The key index restarts at every 1024-byte block: with a 3-byte password, byte 1023 uses
    // password[0] and byte 1024 uses password[0] again, not password[1].
    const std::size_t k = (i - from) % kBlock;
    bytes[i] = static_cast<char>(bytes[i] ^ password[k % password.size()]);
  }
}

std::optional<long long> ModificationTime(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<long long>(info.st_mtime);
}

bool SetModificationTime(const std::string& path, long long seconds) {
  // UTIME_OMIT leaves the access time alone; only the modification time is set.
  struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// Puts `bytes` in place of the file, keeping the old file under `keptExt`
// when asked; false when that fails.
bool Replace(const std::string& path, std::string_view bytes, bool keep, const char* keptExt) {
  try {
    AtomicSave save;
    save.Add(path, bytes);
    // Add runs first, so the temporary file takes the old file's mode before the old file is
    // renamed away; a failed rename returns false and the uncommitted AtomicSave removes its
    // temporary file.
    if (keep && std::rename(path.c_str(), ChangeFileExt(path, keptExt).c_str()) != 0) return false;
    save.Commit();
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetLittleEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Byte at+3 is shifted in first, so byte at ends lowest: 78 56 34 12 reads as 0x12345678.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

} // namespace

std::optional<std::string> PasswordProblem(std::string_view password) {
  if (password.empty()) return "パスワードが空です。パスワードを入力してください。";
  if (password.size() > kMaxPasswordBytes) return "パスワードが長すぎます。32バイト（全角16文字）以内にしてください。";
  // The stored password ends at the first zero byte in the header, and a byte equal to kMask masks
  // to zero, so such a password would be read back shortened.
  if (password.find(static_cast<char>(kMask)) != std::string_view::npos)
    return "パスワードに使えない文字が含まれています。別のパスワードにしてください。";
  return std::nullopt;
}

std::uint32_t DosTimeFromUnix(long long seconds) {
  const auto t = static_cast<time_t>(seconds);
  struct tm local {};
  // Years before 1980 have no DOS form; 0 also means no time stamp in the header.
  if (!localtime_r(&t, &local) || local.tm_year < 80) return 0;
  // For 2000-03-15 10:20:31: date = (20<<9)|(3<<5)|15 = 10351 and time = (10<<11)|(20<<5)|15 =
  // 21135; seconds are halved, so 31 comes back as 30.
  const auto date = static_cast<std::uint32_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  const auto time = static_cast<std::uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return (date << 16) | time;
}

long long UnixFromDosTime(std::uint32_t dos) {
  struct tm local {};
  local.tm_year = static_cast<int>((dos >> 25) & 0x7F) + 80;
  local.tm_mon = static_cast<int>((dos >> 21) & 0x0F) - 1;
  local.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
  local.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
  local.tm_min = static_cast<int>((dos >> 5) & 0x3F);
  local.tm_sec = static_cast<int>(dos & 0x1F) * 2;
  // -1 lets mktime decide whether daylight saving applies.
  local.tm_isdst = -1;
  return static_cast<long long>(std::mktime(&local));
}

bool EncryptFile(const std::string& path, std::string_view password, bool keepSource) {
  if (PasswordProblem(password)) return false;
  std::string plain;
  try {
    plain = ReadFileBytes(path);
  } catch (const FileError&) {
    return false;
  }
  const auto mtime = ModificationTime(path);
  // A file whose time cannot be read gets a zero stamp, which decryption then leaves alone.
  const std::string out = EncryptBytes(plain, password, mtime ? DosTimeFromUnix(*mtime) : 0);
  return Replace(path, out, keepSource, ".org");
}

std::string EncryptBytes(std::string_view plain, std::string_view password, std::uint32_t dosTime) {
  std::string out(kCryptHeaderSize, '\0');
  out.replace(0, 8, kMagic, 8);
  PutLittleEndian(out, 8, dosTime);
  for (std::size_t i = 0; i < password.size(); ++i)
    out[12 + i] = static_cast<char>(static_cast<unsigned char>(password[i]) ^ kMask);
  out += plain;
  Encipher(out, kCryptHeaderSize, password);
  return out;
}

bool HasCryptHeader(std::string_view bytes) {
  return bytes.size() >= kCryptHeaderSize && bytes.compare(0, 8, std::string_view(kMagic, 8)) == 0;
}

DecryptedBytes DecryptBytes(std::string_view bytes, std::string_view password) {
  DecryptedBytes out;
  // Shorter than its header: not an encrypted project at all.
  if (password.empty() || bytes.size() < kCryptHeaderSize) return out;

  std::string stored;
  if (bytes.compare(0, 8, std::string_view(kMagic, 8)) == 0) {
    for (std::size_t i = 12; i < kCryptHeaderSize && bytes[i] != '\0'; ++i)
      stored += static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ kMask);
    out.dosTime = GetLittleEndian(bytes, 8);
  }
  // Without the magic, stored stays empty and any non-empty password differs, so such bytes give
  // kWrongPassword rather than kDecryptFailed.
  if (stored != password) {
    out.result = kWrongPassword;
    return out;
  }
  out.plain = bytes.substr(kCryptHeaderSize);
  Encipher(out.plain, 0, password);
  out.result = kDecrypted;
  return out;
}

int DecryptFile(const std::string& path, std::string_view password, bool keepSource) {
  if (password.empty()) return kDecryptFailed;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const FileError&) {
    return kDecryptFailed;
  }
  const DecryptedBytes decrypted = DecryptBytes(bytes, password);
  if (decrypted.result != kDecrypted) return decrypted.result;
  if (!Replace(path, decrypted.plain, keepSource, ".crp")) return kDecryptFailed;
  // The time is set after the replacement, which gave the file a new one.
  if (decrypted.dosTime != 0) SetModificationTime(path, UnixFromDosTime(decrypted.dosTime));
  return kDecrypted;
}

} // namespace zt
