// The writers of the document core, the configuration, the quick save and
// the crash recovery, called as the editor and the command-line tool call them.

#include "SaveFaultTest.h"

#include "app/config/AppConfig.h"
#include "app/shell/core/QuickSaveFolder.h"
#include "formats/FileError.h"
#include "formats/HtmlWriter.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/RecoveryStore.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"
#include "support/SampleDocuments.h"

#include <map>
#include <memory>
#include <unistd.h>

namespace zt::test {
namespace {

// The header lines and the 400 bookmark lines carry the generation number, and so does the name,
// so each generation saves different bytes; 400 lines of at least 17 bytes each also put the
// project above the 4096-byte limit of the fault tests.
StageDocument Generation(StageType type, int generation) {
  StageDocument doc = SampleDocument(type);
  doc.headerLines = NumberedLines("header", generation, 10);
  doc.bookmarks = NumberedLines("mark,1,2", generation, 400);
  doc.documentName = "game" + std::to_string(generation) + ".zpp";
  return doc;
}

void SaveProject(const std::string& path, int generation, const ProjectWriteOptions& options) {
  StageDocument doc = Generation(StageType::FourStage, generation);
  ScriptedDialogs dialogs;
  FileContext context{dialogs, {}};
  // A false return becomes a FileError, the error the fault tests expect from every writer.
  if (!WriteProject(doc, path, options, context)) throw FileError("nothing written");
}

// For example "/x/quick.zpp" gives "quick".
std::string StemOf(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

// The editor keeps one store for its run, whose files are named after the
// process: one per folder here, made by the test process, so that a child
// writes the test process's files as the editor's timer does.
void SaveRecovery(const std::string& path, int generation) {
  static std::map<std::string, std::unique_ptr<RecoveryStore>> stores;
  // operator[] adds an empty pointer for a new folder, which the next line fills; later calls for
  // the same folder reuse that store.
  std::unique_ptr<RecoveryStore>& store = stores[ExtractFileDir(path)];
  if (!store) store = std::make_unique<RecoveryStore>(ExtractFileDir(path));
  store->Write(Generation(StageType::MapStage, generation));
}

// The table the fault tests run over: each entry has the writer's name, the file it saves and a
// function that saves generation n to a path; the trailing bools set per-writer options read by
// the tests.
std::vector<Writer> CoreWriters() {
  return {
      {"project", "stage.zpp", [](const std::string& path, int generation) { SaveProject(path, generation, {}); }},
      {"encrypted project", "locked.zpp",
       [](const std::string& path, int generation) {
         SaveProject(path, generation, {true, "pw"});
       },
       false, false, true},
      {"page", "game.htm",
       [](const std::string& path, int generation) {
         WriteTextLines(path, WriteHtml(Generation(StageType::MapStage, generation), PageOptions{}));
       }},
      {"test-play page", "testplay.htm",
       [](const std::string& path, int generation) {
         const StartOverride start{true, generation, 5};
         WriteTextLines(path, WriteHtml(Generation(StageType::FourStage, generation), PageOptions{}, start));
       }},
      {"bookmark file", "stage.sri",
       [](const std::string& path, int generation) {
         WriteBookmarkFile(path, NumberedLines("mark,1,2", generation, 400));
       }},
      {"configuration file", "zarnotool.ini",
       [](const std::string& path, int generation) {
         AppConfig config(path, ExtractFileDir(path));
         // An 8000-character value puts the file above the 4096-byte limit of the full-disk and
         // killed tests.
         config.WriteString("recent", "file1", std::string(8000, 'x') + std::to_string(generation));
       },
       true},
      {"quick save", "quick.zpp",
       [](const std::string& path, int generation) {
         // The quick save path is prepared in the target's folder from its stem, and then a normal
         // project is saved there.
         SaveProject(PrepareQuickSavePath(ExtractFileDir(path), StemOf(path)), generation, {});
       },
       false, true},
      {"header or footer file", "header.htm",
       [](const std::string& path, int generation) { WriteTextLines(path, NumberedLines("<P>", generation, 400)); }},
      {"recovery file", "recovery-" + std::to_string(::getpid()) + ".zpp", SaveRecovery, false, true},
  };
}

// Runs every SaveFaultTest case once for each writer, with the test named by WriterName.
INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaultTest, ::testing::ValuesIn(CoreWriters()), WriterName);

} // namespace
} // namespace zt::test
