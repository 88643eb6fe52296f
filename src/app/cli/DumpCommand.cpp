// zarnotool-cli dump FILE [--password PW]: the document as one JSON object.

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommands.h"
#include "app/cli/CliDocument.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace zt::cli {
namespace {

nlohmann::json Utf8Lines(const std::vector<std::string>& lines) {
  nlohmann::json array = nlohmann::json::array();
  // The document keeps text in Shift-JIS and JSON needs UTF-8, so each line is converted.
  for (const std::string& line : lines) array.push_back(Utf8FromShiftJis(line));
  return array;
}

nlohmann::json DocumentJson(const StageDocument& doc, const std::vector<std::string>& log) {
  nlohmann::json out;
  out["type"] = StageTypeName(doc.stageType);
  nlohmann::json stages = nlohmann::json::array();
  for (const StageGrid& grid : doc.stages) {
    nlohmann::json rows = nlohmann::json::array();
    // Each stage becomes an array of kStageHeight row strings.
    for (int y = 0; y < kStageHeight; ++y) rows.push_back(StageRowText(grid, y));
    stages.push_back(rows);
  }
  out["stages"] = stages;
  nlohmann::json world = nlohmann::json::array();
  for (int y = 0; y < kWorldHeight; ++y) world.push_back(WorldRowText(doc.world, y));
  out["world"] = world;
  nlohmann::json params = nlohmann::json::object();
  for (const GameParameter& p : AllParameters()) {
    // Text parameters are converted to UTF-8 and all others are written as integers, each keyed by
    // the parameter's name.
    if (p.kind == ParamKind::Text) params[std::string(p.name)] = Utf8FromShiftJis(doc.Text(p.id));
    else params[std::string(p.name)] = doc.Int(p.id);
  }
  out["params"] = params;
  out["header"] = Utf8Lines(doc.headerLines);
  out["footer"] = Utf8Lines(doc.footerLines);
  out["bookmarks"] = Utf8Lines(doc.bookmarks);
  // CliDialogs keeps the oldest line first, so reversing puts the newest log line first in the
  // JSON.
  out["log"] = nlohmann::json(std::vector<std::string>(log.rbegin(), log.rend()));
  return out;
}

} // namespace

int RunDump(const std::vector<std::string>& words) {
  const CliArguments args(words, {"password"}, {});
  args.ExpectPositional(1, 1);
  // Header and footer are "" because dump only reads.
  CliDocument file({args.Value("password"), "", ""});
  file.Open(args.positional()[0]);
  // The log is included so that messages written while reading show up next to the document.
  PrintDocumentJson(file.doc, file.dialogs().log());
  return 0;
}

void PrintDocumentJson(const StageDocument& doc, const std::vector<std::string>& log) {
  // Bytes that are not UTF-8 (a file name in another encoding) print as U+FFFD.
  std::cout << DocumentJson(doc, log).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

} // namespace zt::cli
