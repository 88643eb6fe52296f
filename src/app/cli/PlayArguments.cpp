/*
 * Parses the arguments that play and check share: a whole-number option within a range, a --from
 * cell, and the stage choice. It then opens the file as dump does, takes the page values the
 * player sees, and picks the stages from the explicit --stage or from the stages the game plays.
 */
#include "app/cli/PlayArguments.h"

#include "app/cli/CliDocument.h"
#include "play/core/PageKind.h"
#include "play/page/DocumentPage.h"

#include <algorithm>
#include <charconv>

namespace zt::cli {
namespace {

std::optional<long long> WholeNumber(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails. from_chars also rejects a leading '+' or
  // space, while "-3" parses and is left to the range check.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<play::Cell> ReadCell(const std::string& text) {
  // The text is split at the first comma, so "3,4,5" fails because "4,5" is not a whole number.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = WholeNumber(text.substr(0, comma));
  const auto y = WholeNumber(text.substr(comma + 1));
  if (!x || !y || *x < 0 || *x >= play::kColumns || *y < 0 || *y >= play::kRows) return std::nullopt;
  return play::Cell{static_cast<int>(*x), static_cast<int>(*y)};
}

} // namespace

long long NumberOption(const CliArguments& args, const std::string& name, long long fallback, long long low,
                       long long high) {
  const auto text = args.Value(name);
  // The fallback is returned without a range check, so it may lie outside [low, high], as the
  // --stage fallback 0 and the --frames fallback -1 do.
  if (!text) return fallback;
  const auto value = WholeNumber(*text);
  if (!value || *value < low || *value > high)
    throw UsageError("--" + name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return *value;
}

PlayFile ReadPlayFile(const CliArguments& args, bool allStages) {
  args.ExpectPositional(1, 1);
  PlayFile file;
  if (const auto from = args.Value("from")) {
    file.from = ReadCell(*from);
    if (!file.from) throw UsageError("--from takes a cell X,Y with X from 0 to 179 and Y from 0 to 29");
  }
  // 0 means no --stage was given.
  const int asked = static_cast<int>(NumberOption(args, "stage", 0, 1, 4));
  CliDocument document({args.Value("password"), "", ""});
  document.Open(args.positional()[0]);
  file.page = play::PageValuesOf(document.doc);
  const std::vector<int> played = play::PlayedStages(file.page);
  if (asked != 0) {
    // The played stages are not consulted here, so any stage the file's type holds can be asked
    // for.
    if (asked > StagesInFiles(document.doc.stageType))
      throw UsageError("the document has no stage " + std::to_string(asked));
    file.stages = {asked};
  } else {
    file.stages = allStages ? played : std::vector<int>{played.front()};
  }
  return file;
}

} // namespace zt::cli
