/*
 * Checks the file lock format through its public calls. EncryptFile rewrites a file in place as a
 * header holding the masked password, followed by the body XORed with the password; the key index
 * restarts at each 1024-byte block. DecryptFile checks the password and gives back the bytes and
 * the modification time. Neither leaves a ".$$$" working file behind, and when asked to keep the
 * source, each leaves a ".org" or ".crp" copy. The DOS time conversions and the password check are
 * tried on their own, with TZ switched and then restored.
 */
#include "formats/Cryptogram.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <utime.h>

namespace zt {
namespace {

using test::TempDir;

// A failed stat leaves the zeroed struct untouched, so the result is then 0.
long long MTime(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mtime;
}

void SetMTime(const std::string& path, long long seconds) {
  struct utimbuf times {
    static_cast<time_t>(seconds), static_cast<time_t>(seconds)
  };
  ::utime(path.c_str(), &times);
}

// 31 is odd, so each run of 256 bytes holds every byte value exactly once, NUL included.
std::string Body(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 31 + 7) & 0xFF);
  return body;
}

// 2100 bytes span the blocks 0..1023, 1024..2047 and 2048..2099, so the key restart is seen twice.
TEST(Cryptogram, HeaderAndKeyRestartEveryBlock) {
  TempDir dir;
  const std::string plain = Body(2100);
  dir.Write("p.zpp", plain);
  ASSERT_TRUE(EncryptFile(dir.file("p.zpp"), "ab", false));
  const std::string out = dir.Read("p.zpp");
  ASSERT_EQ(out.size(), kCryptHeaderSize + plain.size());
  EXPECT_EQ(out.substr(0, 8), std::string("\x17\x00LOCKED", 8));
  // Password bytes are stored XORed with 0x9C, and the 30 bytes after a two-byte password are
  // zero, so the field runs from offset 12 for 32 bytes.
  EXPECT_EQ(static_cast<unsigned char>(out[12]), 'a' ^ 0x9C);
  EXPECT_EQ(static_cast<unsigned char>(out[13]), 'b' ^ 0x9C);
  EXPECT_EQ(out.substr(14, 30), std::string(30, '\0'));
  // Offsets 0, 1, 2, 1023 and 1024 of the body take key bytes a, b, a, b, a.
  const struct {
    std::size_t offset;
    char key;
  } expected[] = {{0, 'a'}, {1, 'b'}, {2, 'a'}, {1023, 'b'}, {1024, 'a'}, {1025, 'b'}, {2048, 'a'}};
  for (const auto& e : expected)
    EXPECT_EQ(out[kCryptHeaderSize + e.offset], static_cast<char>(plain[e.offset] ^ e.key)) << e.offset;
  // "p.zpp" works through "p.$$$", which must be gone afterwards.
  EXPECT_FALSE(dir.Exists("p.$$$"));
}

TEST(Cryptogram, RoundTripRestoresBytesAndTimeStamp) {
  TempDir dir;
  const std::string plain = Body(5000);
  dir.Write("p.zpp", plain);
  const long long stamp = 1700000000; // an even second: DOS time stamps count in two seconds
  SetMTime(dir.file("p.zpp"), stamp);
  const std::string password(32, 'k'); // the longest password the header holds
  ASSERT_TRUE(EncryptFile(dir.file("p.zpp"), password, false));
  // The stamp is moved on, so the check below shows that decryption puts back the stored one.
  SetMTime(dir.file("p.zpp"), stamp + 5000);
  ASSERT_EQ(DecryptFile(dir.file("p.zpp"), password, false), kDecrypted);
  EXPECT_EQ(dir.Read("p.zpp"), plain);
  EXPECT_EQ(MTime(dir.file("p.zpp")), stamp);
}

TEST(Cryptogram, EmptyBodyDecryptsToAnEmptyFile) {
  TempDir dir;
  dir.Write("e.zpp", "");
  ASSERT_TRUE(EncryptFile(dir.file("e.zpp"), "pw", false));
  EXPECT_EQ(dir.Read("e.zpp").size(), kCryptHeaderSize);
  ASSERT_EQ(DecryptFile(dir.file("e.zpp"), "pw", false), kDecrypted);
  EXPECT_EQ(dir.Read("e.zpp"), "");
}

TEST(Cryptogram, Refusals) {
  TempDir dir;
  dir.Write("p.zpp", "#File Version\r\n");
  EXPECT_FALSE(EncryptFile(dir.file("p.zpp"), "", false));
  EXPECT_FALSE(EncryptFile(dir.file("p.zpp"), std::string(33, 'x'), false));
  // A 0x9C byte would be stored as zero, the same as the padding after the password.
  EXPECT_FALSE(EncryptFile(dir.file("p.zpp"), "a\x9C", false));
  EXPECT_FALSE(EncryptFile(dir.file("missing.zpp"), "pw", false));
  EXPECT_EQ(dir.Read("p.zpp"), "#File Version\r\n");

  ASSERT_TRUE(EncryptFile(dir.file("p.zpp"), "right", false));
  const std::string locked = dir.Read("p.zpp");
  EXPECT_EQ(DecryptFile(dir.file("p.zpp"), "wrong", false), kWrongPassword);
  // A prefix of the right password is refused as well.
  EXPECT_EQ(DecryptFile(dir.file("p.zpp"), "righ", false), kWrongPassword);
  // An empty password gives a different result from a wrong one.
  EXPECT_EQ(DecryptFile(dir.file("p.zpp"), "", false), kDecryptFailed);
  EXPECT_EQ(dir.Read("p.zpp"), locked);
  EXPECT_FALSE(dir.Exists("p.$$$")); // a refused password leaves no working file

  // A 34-byte file is a failure, not a password mismatch.
  dir.Write("short.zpp", std::string(34, '\x17'));
  EXPECT_EQ(DecryptFile(dir.file("short.zpp"), "pw", false), kDecryptFailed);
  dir.Write("plain.zpp", "#File Version\r\n3\r\n" + std::string(100, 'x'));
  EXPECT_EQ(DecryptFile(dir.file("plain.zpp"), "pw", false), kWrongPassword); // no header: no stored password
}

TEST(Cryptogram, KeepingTheSource) {
  TempDir dir;
  dir.Write("k.zpp", "content");
  ASSERT_TRUE(EncryptFile(dir.file("k.zpp"), "pw", true));
  EXPECT_EQ(dir.Read("k.org"), "content");
  ASSERT_EQ(DecryptFile(dir.file("k.zpp"), "pw", true), kDecrypted);
  EXPECT_EQ(dir.Read("k.zpp"), "content");
  // The kept encrypted copy still carries the marker text at bytes 2..7.
  EXPECT_EQ(dir.Read("k.crp").substr(2, 6), "LOCKED");
}

// The file has the very name the working file would take.
TEST(Cryptogram, WorkingFileBesideAFileNamedLikeIt) {
  TempDir dir;
  dir.Write("tmp.$$$", "copy");
  ASSERT_TRUE(EncryptFile(dir.file("tmp.$$$"), "pw", false));
  ASSERT_EQ(DecryptFile(dir.file("tmp.$$$"), "pw", false), kDecrypted);
  EXPECT_EQ(dir.Read("tmp.$$$"), "copy");
}

TEST(Cryptogram, DosTimeStamps) {
  // Stamps are local times: the same in every time zone the machine may have.
  const char* const saved = std::getenv("TZ");
  const std::string savedZone = saved ? saved : "";
  for (const char* zone : {"UTC0", "JST-9", "EST5EDT,M3.2.0,M11.1.0", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"}) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    for (const long long t : {1700000000LL, 1690000000LL}) { // winter and summer in the north
      const std::uint32_t dos = DosTimeFromUnix(t);
      EXPECT_EQ(UnixFromDosTime(dos), t) << zone;
      // t is even, so t + 1 falls back to t.
      EXPECT_EQ(UnixFromDosTime(DosTimeFromUnix(t + 1)), t) << zone; // two-second steps
    }
    EXPECT_EQ(DosTimeFromUnix(0), 0u) << zone; // before 1980: no DOS time, so no stamp is given back
  }
  // TZ is put back as it was, unset included, before the remaining checks.
  if (saved) ::setenv("TZ", savedZone.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
  // PasswordProblem gives nullopt for an accepted password and a value for one of 33 characters.
  EXPECT_EQ(PasswordProblem("fine"), std::nullopt);
  EXPECT_TRUE(PasswordProblem(std::string(33, 'a')));
}

} // namespace
} // namespace zt
