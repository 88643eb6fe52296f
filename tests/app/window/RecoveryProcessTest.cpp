// Crash recovery with the real editor: it runs as a child process on the
// toolkit's VNC platform (no screen needed), a test client clicks and types
// into it, and it is killed with SIGKILL as a crash would end it. The
// autosave interval is shortened through ZARNOTOOL_AUTOSAVE_MS.

#include "app/config/AppConfig.h"
#include "document/StageDocument.h"
#include "formats/FileError.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/SpawnedProgram.h"
#include "support/TempDir.h"
#include "support/VncClient.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace zt::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr TileCode kBlock = 27; // "a"
// A point well inside the map view of the editor's window at its default
// place and size: the pen there paints the selected tile, the empty one.
constexpr int kMapX = 600, kMapY = 400;
constexpr auto kPatience = 60s; // an editor built with sanitizers starts slowly

// A port on the loopback address that nobody listens on now.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Repeats `step` until `done` holds or the patience runs out.
bool Until(const std::function<bool()>& done, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

int EmptyCells(const StageGrid& stage) {
  int empty = 0;
  for (int x = 0; x < kStageWidth; ++x)
    for (int y = 0; y < kStageHeight; ++y) empty += stage.at(x, y) == 0;
  return empty;
}

class RecoveryProcessTest : public ::testing::Test {
 protected:
  RecoveryProcessTest() {
    fs::copy(fs::path(ZT_RUNTIME_DIR) / "html", home.file("html"), fs::copy_options::recursive);
    for (const char* name : {"header.htm", "footer.htm"}) fs::copy(fs::path(ZT_RUNTIME_DIR) / name, home.file(name));
    // A project whose first stage is all blocks: any click of the pen empties one.
    StageDocument doc;
    doc.ApplyDefaults();
    doc.stageType = StageType::FourStage;
    doc.stages[0].Fill(kBlock);
    ScriptedDialogs dialogs;
    FileContext context{dialogs, {}};
    WriteProject(doc, Project(), {}, context);
  }

  std::string Project() const { return home.file("game.zpp"); }
  void Configure(int autosaveMinutes) {
    AppConfig config(home.file("zarnotool.ini"), home.dir());
    config.Write(keys::kFirstDone, true);
    config.Write(keys::kAutosave, autosaveMinutes);
  }
  std::unique_ptr<SpawnedProgram> StartEditor(const std::vector<std::string>& arguments) {
    port_ = FreePort();
    return std::make_unique<SpawnedProgram>(
        ZT_EDITOR, arguments,
        std::vector<std::string>{"QT_QPA_PLATFORM=vnc:size=1024x768:port=" + std::to_string(port_),
                                 "ZARNOTOOL_HOME=" + home.dir(), "ZARNOTOOL_AUTOSAVE_MS=100",
                                 "ASAN_OPTIONS=detect_leaks=0"});
  }
  VncClient Connect() {
    std::optional<VncClient> client = VncClient::Connect(port_, kPatience);
    if (!client) throw std::runtime_error("the editor's screen cannot be reached");
    return std::move(*client);
  }
  // The recovery projects in the folder now.
  std::vector<std::string> RecoveryProjects() const {
    std::vector<std::string> found;
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(home.file("recovery"), ignored))
      if (file.path().extension() == ".zpp") found.push_back(file.path().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  // The document in a project file, or nullopt while it cannot be read.
  static std::optional<StageDocument> Read(const std::string& path) {
    StageDocument doc;
    ScriptedDialogs dialogs;
    FileContext context{dialogs, {}};
    try {
      if (ReadProject(doc, path, context) != ReadOutcome::Completed) return std::nullopt;
    } catch (const FileError&) {
      return std::nullopt;
    }
    return doc;
  }

  TempDir home;
  int port_ = 0;
};

TEST_F(RecoveryProcessTest, WorkOfAKilledEditorIsOfferedAndComesBack) {
  Configure(2);
  auto first = StartEditor({Project()});
  VncClient screen = Connect();
  // The pen empties a cell as soon as the project is shown; the autosave
  // then writes the change.
  std::optional<StageDocument> saved;
  ASSERT_TRUE(Until(
      [&] {
        const std::vector<std::string> files = RecoveryProjects();
        if (files.size() == 1) saved = Read(files[0]);
        return saved && EmptyCells(saved->stages[0]) > 0;
      },
      [&] { screen.Click(kMapX, kMapY); }));
  const std::string left = RecoveryProjects()[0];
  // Written again at the next ticks: wait until it holds the last click.
  std::this_thread::sleep_for(300ms);
  saved = Read(left);
  ASSERT_TRUE(saved);
  first->Kill();

  auto second = StartEditor({});
  VncClient again = Connect();
  // "前回、保存されていない編集内容があります。復元しますか？": Enter answers はい,
  // and the restored work is written at once under the new run's name.
  std::optional<StageDocument> restored;
  ASSERT_TRUE(Until(
      [&] {
        for (const std::string& file : RecoveryProjects())
          if (file != left) restored = Read(file);
        return restored.has_value();
      },
      [&] { again.Key(VncClient::kReturn); }));
  EXPECT_EQ(restored->stages, saved->stages);
  EXPECT_EQ(restored->stages[0].at(0, 0), kBlock);
  EXPECT_GE(EmptyCells(restored->stages[0]), 1);
  EXPECT_FALSE(fs::exists(left)) << "the offered file is taken over, not left for the next start";
  const std::vector<std::string> files = RecoveryProjects();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(ReadTextLines(fs::path(files[0]).replace_extension(".name").string()), std::vector{Project()})
      << "under its old name";
}

TEST_F(RecoveryProcessTest, WithAutosaveOffNothingIsOffered) {
  Configure(0);
  auto first = StartEditor({Project()});
  VncClient screen = Connect();
  // A quick save (Ctrl+E, Enter for the name, Enter to replace) shows that
  // the click changed the document; the document stays modified. A key
  // that comes before its dialog has the focus goes to the main window, so
  // each waits a little.
  const std::string quick = home.file("data/.zpp");
  ASSERT_TRUE(Until(
      [&] {
        const std::optional<StageDocument> copy = Read(quick);
        return copy && EmptyCells(copy->stages[0]) > 0;
      },
      [&] {
        screen.Click(kMapX, kMapY);
        screen.Key('e', true);
        std::this_thread::sleep_for(200ms);
        screen.Key(VncClient::kReturn);
        std::this_thread::sleep_for(200ms);
        screen.Key(VncClient::kReturn);
      }));
  first->Kill();
  EXPECT_TRUE(RecoveryProjects().empty());

  // The next run has nothing to offer: Enter restores nothing.
  auto second = StartEditor({});
  VncClient again = Connect();
  ASSERT_TRUE(Until([&] { return again.Pixel(5, 5) != 0; }, [] {})) << "the window appears";
  for (int i = 0; i < 20; ++i) {
    again.Key(VncClient::kReturn);
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(RecoveryProjects().empty());
}

} // namespace
} // namespace zt::test
