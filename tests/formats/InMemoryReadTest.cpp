// The readers' in-memory entry points and the path-taking wrappers around them.

#include "formats/Cryptogram.h"
#include "formats/FileError.h"
#include "formats/HtmlReader.h"
#include "formats/ProjectFile.h"

#include "document/StageDocument.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zt {
namespace {

using test::TempDir;

// Builds real locked bytes by enciphering a file on disk, then opens those bytes in memory with
// DecryptBytes.
TEST(DecryptBytes, DecryptsInMemoryWithTheStoredTimeStamp) {
  TempDir dir;
  const std::string plain = "#File Version\r\n3\r\n" + std::string(3000, 'x');
  dir.Write("e.zpp", plain);
  ASSERT_TRUE(EncryptFile(dir.file("e.zpp"), "pw", false));
  const std::string locked = dir.Read("e.zpp");

  // The result carries the outcome, the plain bytes and the stored time stamp, which must be
  // nonzero here.
  const DecryptedBytes opened = DecryptBytes(locked, "pw");
  EXPECT_EQ(opened.result, kDecrypted);
  EXPECT_EQ(opened.plain, plain);
  EXPECT_NE(opened.dosTime, 0u);
  EXPECT_EQ(dir.Read("e.zpp"), locked); // the file is not touched

  // Each refusal gives back no plain bytes. An empty password, or bytes shorter than the header,
  // ends as kDecryptFailed; a wrong or longer password, or bytes with no header at all, ends as
  // kWrongPassword.
  const struct {
    const char* name;
    std::string bytes;
    std::string password;
    int result;
  } refusals[] = {
      {"wrong password", locked, "pX", kWrongPassword},
      {"password longer than the stored one", locked, "pw2", kWrongPassword},
      {"empty password", locked, "", kDecryptFailed},
      {"shorter than the header", locked.substr(0, kCryptHeaderSize - 1), "pw", kDecryptFailed},
      {"no header", plain, "pw", kWrongPassword},
  };
  for (const auto& c : refusals) {
    const DecryptedBytes refused = DecryptBytes(c.bytes, c.password);
    EXPECT_EQ(refused.result, c.result) << c.name;
    EXPECT_EQ(refused.plain, "") << c.name;
  }
}

// A file that cannot be read is refused before the document is touched.
TEST(PathReaders, AMissingFileLeavesTheDocumentAsItWas) {
  test::ScriptedDialogs dialogs;
  // The scripted dialogs record anything the readers would show.
  FileContext context{dialogs, {}};
  const std::string missing = "/nonexistent-zt-test/page";
  // Wrapped in std::function so the same checks run over the page, project and cmd readers.
  const struct {
    const char* name;
    std::function<ReadOutcome(StageDocument&)> read;
  } readers[] = {
      {"page", [&](StageDocument& d) { return ReadHtml(d, missing + ".htm", context); }},
      {"project", [&](StageDocument& d) { return ReadProject(d, missing + ".zpp", context); }},
      {"cmd", [&](StageDocument& d) { return ReadCmd(d, missing + ".cmd"); }},
  };
  // A non-default type and one set cell let any partial read show up.
  for (const auto& r : readers) {
    StageDocument doc;
    doc.stageType = StageType::MapStage;
    doc.SetCell(3, 4, 7);
    EXPECT_THROW(r.read(doc), FileError) << r.name;
    EXPECT_EQ(doc.stageType, StageType::MapStage) << r.name;
    EXPECT_EQ(doc.GetCell(3, 4), 7) << r.name;
  }
  // No status was reported either.
  EXPECT_TRUE(dialogs.statuses.empty());
}

} // namespace
} // namespace zt
