#include "formats/RecoveryStore.h"

#include "document/StageDocument.h"
#include "formats/ProjectFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zt {
namespace {

class RecoveryStoreTest : public ::testing::Test {
 protected:
  std::string Folder() const { return fx.folder.dir() + "recovery/"; }
  // Recovery files as another run leaves them.
  void LeaveFiles(const std::string& base, const std::string& name) {
    StageDocument doc = test::SampleDocument(StageType::FourStage);
    doc.documentName = name;
    fx.folder.Write("recovery/" + base + ".zpp", "");
    WriteProject(doc, Folder() + base + ".zpp", {}, fx.context);
    fx.folder.Write("recovery/" + base + ".name", name + "\r\n");
  }
  test::FileFixture fx;
};

TEST_F(RecoveryStoreTest, WritesTheDocumentWithoutChangingIt) {
  RecoveryStore store(Folder());
  StageDocument doc = test::SampleDocument(StageType::MapStage);
  doc.documentName = "/home/user/game.zpp";
  doc.bookmarks = {"mark,1,2"};
  doc.SetModified(true);
  store.Write(doc);
  EXPECT_TRUE(store.HasFile());
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(doc.documentName, "/home/user/game.zpp");

  StageDocument back;
  ASSERT_EQ(ReadProject(back, Folder() + "recovery-" + std::to_string(::getpid()) + ".zpp", fx.context),
            ReadOutcome::Completed);
  EXPECT_EQ(back.stages, doc.stages);
  EXPECT_EQ(back.world, doc.world);
  EXPECT_EQ(back.bookmarks, doc.bookmarks);
  EXPECT_TRUE(store.Abandoned().empty()) << "its own file is never offered";
  store.Remove();
  EXPECT_FALSE(store.HasFile());
}

TEST_F(RecoveryStoreTest, OnlyFilesOfEndedRunsAreOffered) {
  RecoveryStore store(Folder());
  LeaveFiles("recovery-999991", "ended.zpp");
  LeaveFiles("recovery-999992", "running.zpp");
  // The second run still holds its lock.
  const int fd = ::open((Folder() + "recovery-999992.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  const std::vector<RecoveryEntry> offered = store.Abandoned();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].documentName, "ended.zpp");
  EXPECT_GT(offered[0].writtenAt, 0);

  RecoveryStore::Discard(offered[0]);
  EXPECT_FALSE(fx.folder.Exists("recovery/recovery-999991.zpp"));
  EXPECT_FALSE(fx.folder.Exists("recovery/recovery-999991.name"));
  ::close(fd); // the second run ends without cleaning up: now it is offered
  ASSERT_EQ(store.Abandoned().size(), 1u);
  EXPECT_EQ(store.Abandoned()[0].documentName, "running.zpp");
}

} // namespace
} // namespace zt
