/*
 * Exercises RecoveryStore against a real folder, where each run's work lives under its process id
 * as a recovery-<pid>.zpp project, a .name file and a .lock file. Write and Remove handle only
 * this run's file. Abandoned offers the leftovers of runs whose lock is free, and Discard deletes
 * them. Constructing a store also prunes stale lock files, so the tests build the folder before or
 * after construction as each case needs.
 */
#include "formats/RecoveryStore.h"

#include "document/ShiftJisText.h"
#include "document/StageDocument.h"
#include "formats/Cryptogram.h"
#include "formats/ProjectFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace zt {
namespace {

class RecoveryStoreTest : public ::testing::Test {
 protected:
  // Every path the tests build starts from this folder inside the fixture's temporary tree.
  std::string Folder() const { return fx.folder.dir() + "recovery/"; }
  // Recovery files as another run leaves them.
  void LeaveFiles(const std::string& base, const std::string& name) {
    StageDocument doc = test::SampleDocument(StageType::FourStage);
    doc.documentName = name;
    std::filesystem::create_directories(Folder());
    WriteProject(doc, Folder() + base + ".zpp", {}, fx.context);
    // The .name file lies beside the project and holds the name with a CR LF ending.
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
  // Write must leave the document as it was: the modified flag stays set and the name keeps the
  // user's path.
  store.Write(doc);
  const std::string own = "recovery/recovery-" + std::to_string(::getpid()) + ".zpp";
  EXPECT_TRUE(fx.folder.Exists(own));
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(doc.documentName, "/home/user/game.zpp");

  StageDocument back;
  ASSERT_EQ(ReadProject(back, Folder() + "recovery-" + std::to_string(::getpid()) + ".zpp", fx.context),
            ReadOutcome::Completed);
  EXPECT_EQ(back.stages, doc.stages);
  EXPECT_EQ(back.world, doc.world);
  EXPECT_EQ(back.bookmarks, doc.bookmarks);
  // This run's lock is held, so its own project is not listed.
  EXPECT_TRUE(store.Abandoned().empty()) << "its own file is never offered";
  store.Remove();
  EXPECT_FALSE(fx.folder.Exists(own));
}

TEST_F(RecoveryStoreTest, OnlyFilesOfEndedRunsAreOffered) {
  RecoveryStore store(Folder());
  LeaveFiles("recovery-999991", "ended.zpp");
  LeaveFiles("recovery-999992", "running.zpp");
  // The second run still holds its lock.
  const int fd = ::open((Folder() + "recovery-999992.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // LOCK_NB makes the check fail at once, instead of blocking, if the lock cannot be taken.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  const std::vector<RecoveryEntry> offered = store.Abandoned();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].documentName, "ended.zpp");
  // writtenAt comes from the files that are left, so any real write gives a positive time.
  EXPECT_GT(offered[0].writtenAt, 0);

  RecoveryStore::Discard(offered[0]);
  EXPECT_FALSE(fx.folder.Exists("recovery/recovery-999991.zpp"));
  EXPECT_FALSE(fx.folder.Exists("recovery/recovery-999991.name"));
  ::close(fd); // the second run ends without cleaning up: now it is offered
  // Closing the only descriptor releases the flock, so the second run now counts as ended.
  ASSERT_EQ(store.Abandoned().size(), 1u);
  EXPECT_EQ(store.Abandoned()[0].documentName, "running.zpp");
}

TEST_F(RecoveryStoreTest, WorkLeftUnderThisRunsNameIsKeptForTheOffer) {
  // An ended run whose process had the id this one has now.
  const std::string own = "recovery-" + std::to_string(::getpid());
  LeaveFiles(own, "before.zpp");
  // The store is made after the leftover files exist, so it meets them under its own id.
  RecoveryStore store(Folder());
  const std::vector<RecoveryEntry> offered = store.Abandoned();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].documentName, "before.zpp");
  // The offered project no longer sits at this run's own path, so the Write below cannot overwrite
  // it.
  EXPECT_NE(offered[0].project, Folder() + own + ".zpp");

  StageDocument doc = test::SampleDocument(StageType::OneStage);
  doc.documentName = "now.zpp";
  store.Write(doc);
  store.Remove();
  ASSERT_EQ(store.Abandoned().size(), 1u);
  EXPECT_EQ(store.Abandoned()[0].documentName, "before.zpp");
  StageDocument back;
  EXPECT_EQ(ReadProject(back, store.Abandoned()[0].project, fx.context), ReadOutcome::Completed);
  // FourStage is what LeaveFiles wrote and OneStage is what this run wrote, so the earlier run's
  // content survived.
  EXPECT_EQ(back.stageType, StageType::FourStage);
}

TEST_F(RecoveryStoreTest, OnlyOldLockFilesOfRunsThatLeftNoWorkAreRemoved) {
  std::filesystem::create_directories(Folder());
  for (const char* name : {"recovery-999993.lock", "recovery-999994.lock", "recovery-999995.lock"})
    fx.folder.Write(std::string("recovery/") + name, "");
  LeaveFiles("recovery-999995", "left.zpp");
  // One hour back puts these locks past the age at which the store treats a lock as old.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(Folder() + "recovery-999993.lock", old);
  std::filesystem::last_write_time(Folder() + "recovery-999995.lock", old);

  RecoveryStore store(Folder());
  // Old and with no project beside it, so it is removed.
  EXPECT_FALSE(fx.folder.Exists("recovery/recovery-999993.lock"));
  EXPECT_TRUE(fx.folder.Exists("recovery/recovery-999994.lock")) << "a starting editor's";
  EXPECT_TRUE(fx.folder.Exists("recovery/recovery-999995.lock")) << "its work is still offered";
  // Only 999995 left a project, so exactly one entry is offered.
  EXPECT_EQ(store.Abandoned().size(), 1u);
}

TEST_F(RecoveryStoreTest, AProtectedDocumentIsWrittenEncrypted) {
  RecoveryStore store(Folder());
  StageDocument doc = test::SampleDocument(StageType::FourStage);
  store.Write(doc, std::string("pw"));
  const std::string bytes = fx.folder.Read("recovery/recovery-" + std::to_string(::getpid()) + ".zpp");
  // With a password the file must not hold the plain project header.
  EXPECT_EQ(bytes.find("#File Version"), std::string::npos);
  const DecryptedBytes plain = DecryptBytes(bytes, "pw");
  ASSERT_EQ(plain.result, kDecrypted);
  // The decrypted text splits into the same lines a plain project would have.
  EXPECT_EQ(SplitLines(plain.plain), ProjectLines(doc));
}

} // namespace
} // namespace zt
