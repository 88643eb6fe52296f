/*
 * Builds an upload run in two stages: CompanionFiles offers a checklist, the user's ticks come
 * back as choices, and UploadSteps turns the page plus every checked choice into local and remote
 * pairs under htmlDir. Picture names are held in the document as Shift-JIS and converted to UTF-8
 * here.
 */
#include "net/core/FtpUploadList.h"

#include "document/Cp932Codec.h"

namespace zt {

std::vector<UploadChoice> CompanionFiles(const StageDocument& doc, bool player) {
  std::vector<ParamId> pictures = {ParamId::filename_title, ParamId::filename_gameover, ParamId::filename_ending,
                                   ParamId::filename_pattern};
  if (doc.stageType == StageType::MapStage) pictures.push_back(ParamId::filename_chizu);
  std::vector<UploadChoice> choices;
  for (const ParamId id : pictures) choices.push_back({Utf8FromShiftJis(doc.Text(id)), true});
  choices.push_back({kAppletArchive, false});
  if (player)
    for (const char* name : kPlayerFiles) choices.push_back({name, true});
  return choices;
}

std::vector<UploadStep> UploadSteps(const StageDocument& doc, const std::vector<UploadChoice>& choices,
                                    const std::string& htmlDir, const std::string& pagePath,
                                    const std::string& pageName) {
  // The page always goes first, under pageName rather than its local file name.
  std::vector<UploadStep> steps = {{pagePath, pageName}};
  for (const UploadChoice& choice : choices)
    if (choice.checked) steps.push_back({htmlDir + choice.name, choice.name});
  // The map picture goes whether or not it was checked (twice when it was).
  if (doc.stageType == StageType::MapStage) {
    const std::string map = Utf8FromShiftJis(doc.Text(ParamId::filename_chizu));
    steps.push_back({htmlDir + map, map});
  }
  return steps;
}

} // namespace zt
