// A project and its bookmark file are one save: neither replaces its old
// file unless both new ones are complete.

#include "ChildProcess.h"
#include "SaveFaultTest.h"

#include "formats/AtomicSave.h"
#include "formats/FileError.h"
#include "formats/ProjectFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <filesystem>
#include <sys/stat.h>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

class ProjectWithBookmarks : public ::testing::Test {
 protected:
  // The first save makes both files from generation 1 and records their bytes; then the document
  // and its bookmarks are changed, so the next save would change both files.
  ProjectWithBookmarks() {
    doc.bookmarks = NumberedLines("mark,1,2", 1, 10000);
    Save();
    oldProject = fx.folder.Read("a.zpp");
    oldBookmarks = fx.folder.Read("a.sri");
    doc.SetText(ParamId::url1, "changed");
    doc.bookmarks = NumberedLines("mark,1,2", 2, 10000);
  }
  // The return value of WriteProject is not used; its errors arrive as FileError.
  void Save() { WriteProject(doc, fx.folder.file("a.zpp"), {}, fx.context); }
  void ExpectBothAsTheyWere() {
    EXPECT_EQ(fx.folder.Read("a.zpp"), oldProject);
    EXPECT_EQ(fx.folder.Read("a.sri"), oldBookmarks);
  }

  FileFixture fx;
  StageDocument doc = SampleDocument(StageType::FourStage);
  std::string oldProject, oldBookmarks;
};

TEST_F(ProjectWithBookmarks, ABookmarkFileThatCannotBeWritten) {
  ::chmod(fx.folder.file("a.sri").c_str(), 0444);
  try {
    Save();
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(fx.folder.file("a.sri")), std::string::npos) << e.what();
  }
  ExpectBothAsTheyWere();
  // No temporary save file may be left in the folder.
  for (const auto& entry : fs::directory_iterator(fx.folder.dir()))
    EXPECT_FALSE(IsTemporarySaveName(entry.path().filename().string()));
}

TEST_F(ProjectWithBookmarks, KilledWhileTheBookmarkFileIsWritten) {
  // The limit lets the project through and stops the larger bookmark file.
  ASSERT_LT(oldProject.size(), oldBookmarks.size() / 2);
  // Half the old bookmark file: above the project's size but below the new bookmark file, which
  // has as many lines as the old one.
  const rlim_t limit = oldBookmarks.size() / 2;
  const auto outcome = RunInChild([&] {
    LimitFileSize(limit, true);
    Save();
    return std::string();
  });
  // killed is set only when the child stopped, which happens when its write reached the limit.
  ASSERT_TRUE(outcome.killed);
  ExpectBothAsTheyWere();
}

} // namespace
} // namespace zt::test
