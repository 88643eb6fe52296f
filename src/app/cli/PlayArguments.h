#pragma once
// What "play" and "check" share: the file read as "dump" reads it, the page
// values the player sees, and the --stage and --from options.

#include "app/cli/CliArguments.h"
#include "play/core/PageValues.h"
#include "play/core/PlayStage.h"

#include <optional>
#include <string>
#include <vector>

namespace zt::cli {

struct PlayFile {
  play::PageValues page;
  std::vector<int> stages; // the stages to play or check: the one asked for, or those the game plays
  std::optional<play::Cell> from;
};

// Reads positional()[0] (with --password) and --stage N, --from X,Y. With
// `allStages`, no --stage means every stage the game plays, else the first.
PlayFile ReadPlayFile(const CliArguments& args, bool allStages);

// A whole number option in [low, high], or a UsageError naming it.
long long NumberOption(const CliArguments& args, const std::string& name, long long fallback, long long low,
                       long long high);

} // namespace zt::cli
