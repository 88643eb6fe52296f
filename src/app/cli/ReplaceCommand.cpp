// zarnotool-cli replace FILE --from CHAR --to CHAR [--stage N] --out OUT:
// every cell holding one tile gets another, on one stage or all, as the
// editor's find and replace does; prints how many cells changed per stage.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "app/cli/PlayArguments.h"
#include "editor/core/DocumentEditor.h"
#include "editor/core/TileReplace.h"

#include <iostream>

namespace zt::cli {
namespace {

TileCode TileOption(const CliArguments& args, const std::string& name) {
  const auto text = args.Value(name);
  if (!text) throw UsageError("--" + name + " is required");
  const TileCode code = TileCodeFromChar(*text);
  if (code == kUnknownTile) throw UsageError("--" + name + " takes one map character (. for an empty cell)");
  return code;
}

} // namespace

int RunReplace(const std::vector<std::string>& words) {
  const CliArguments args(words, {"from", "to", "stage", "out", "password", "encrypt"}, {});
  args.ExpectPositional(1, 1);
  TileReplace replace{TileOption(args, "from"), TileOption(args, "to"), {}, std::nullopt};
  const int asked = static_cast<int>(NumberOption(args, "stage", 0, 1, kStageCount));
  const auto out = args.Value("out");
  if (!out) throw UsageError("--out is required");
  WriteSettings settings;
  settings.encryptPassword = args.Value("encrypt");
  CheckOutput(*out, settings);

  CliDocument file({args.Value("password"), "", ""});
  file.Open(args.positional()[0]);
  const int stages = StagesInFiles(file.doc.stageType);
  if (asked > stages) throw UsageError("the document has no stage " + std::to_string(asked));
  for (int stage = 0; stage < stages; ++stage)
    if (asked == 0 || asked == stage + 1) replace.stages.push_back(stage);

  DocumentEdit edit{"置換", ReplaceChanges(file.doc, replace), {}, {}};
  const auto counts = CountByStage(edit.cells);
  const std::size_t total = edit.cells.size();
  DocumentEditor(file.doc).Apply(std::move(edit));
  for (const int stage : replace.stages)
    std::cout << "stage " << stage + 1 << ": " << counts[static_cast<std::size_t>(stage)] << "\n";
  std::cout << "total: " << total << "\n";
  file.Save(*out, settings);
  return 0;
}

} // namespace zt::cli
