/*
 * Builds the PARAM values the player reads from a stage document. Every catalogued parameter of
 * the document's page type is set as text, with numbers written in decimal. Each map row of each
 * stage is split into three 60-character pieces whose names carry the part, the row and the stage
 * suffix.
 */
#include "play/page/DocumentPage.h"

#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "play/core/Rules.h"

#include <string>

namespace zt::play {

PageValues PageValuesOf(const StageDocument& doc) {
  PageValues page;
  for (const GameParameter& parameter : AllParameters()) {
    if (!Contains(parameter.pageTypes, doc.stageType)) continue;
    page.Set(std::string(parameter.name),
             parameter.kind == ParamKind::Text ? doc.Text(parameter.id) : std::to_string(doc.Int(parameter.id)));
  }
  // A map-stage page also carries stage_select set to 2.
  if (doc.stageType == StageType::MapStage) page.Set("stage_select", "2");
  for (int stage = 1; stage <= StagesInFiles(doc.stageType); ++stage) {
    const StageGrid& grid = doc.stages[static_cast<std::size_t>(stage - 1)];
    for (int y = 0; y < zt::kStageHeight; ++y) {
      const std::string row = StageRowText(grid, y);
      // Row 5 of stage 2, for example, yields map0-5-s, map1-5-s and map2-5-s from characters
      // 0–59, 60–119 and 120–179.
      for (int part = 0; part < 3; ++part)
        page.Set("map" + std::to_string(part) + "-" + std::to_string(y) + MapRowSuffix(stage),
                 row.substr(static_cast<std::size_t>(part) * 60, 60));
    }
  }
  return page;
}

} // namespace zt::play
