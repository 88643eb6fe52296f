/*
 * Sets a new or freshly read stage document up in the window. It loads the world map and pattern
 * pictures, recolours the pattern for the current stage's background, scrolls the map to the
 * player's start and lists the related files. LoadDocumentImages is the common path, which
 * StartNewDocument calls and which ReloadPattern repeats in part. Every image path is the
 * configured HTML folder joined with a file name that the document stores in Shift JIS, turned
 * into UTF-8.
 */
#include "app/window/DocumentSetup.h"

#include "app/config/AppConfig.h"
#include "app/settings/SettingsPage.h"
#include "app/window/AccessoryWindows.h"
#include "app/window/AutoRefresh.h"
#include "app/window/RelatedFilesPanel.h"
#include "document/Cp932Codec.h"
#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"
#include "editor/pattern/PatternImage.h"
#include "editor/pattern/PatternLoader.h"
#include "formats/Dialogs.h"
#include "formats/HeaderFooter.h"
#include "formats/PathText.h"

#include <QScrollBar>
#include <QString>

namespace zt {

// A plain string join, so the folder read from kHtmlDir must end in a separator for the result to
// be a path.
std::string DocumentSetup::ImagePath(const std::string& sjisName) const {
  return parts_.config.Read(keys::kHtmlDir) + Utf8FromShiftJis(sjisName);
}

std::string DocumentSetup::WorldMapPicturePath() const {
  return ImagePath(parts_.document.Text(ParamId::filename_chizu));
}

void DocumentSetup::LoadWorldMapPicture() { zt::LoadWorldMapPicture(parts_.worldPicture, WorldMapPicturePath()); }

void DocumentSetup::LoadPatternPicture() {
  StageDocument& doc = parts_.document;
  const PatternLoadResult result = zt::LoadPatternPicture(
      parts_.pattern, ImagePath(doc.Text(ParamId::filename_pattern)), parts_.config.Read(keys::kBmpToGif));
  // When the loader converted the picture under the kBmpToGif setting, the document's pattern name
  // becomes the converted file's name, in Shift JIS.
  if (!result.convertedFileName.empty()) doc.SetText(ParamId::filename_pattern, Sjis(result.convertedFileName));
}

// The settings are taken while the type is MapStage, and the type is then set to OneStage,
// whatever it was before.
void DocumentSetup::TakeStartingSettings() {
  StageDocument& doc = parts_.document;
  doc.stageType = StageType::MapStage;
  parts_.settings.TakeAllSettings(doc);
  doc.stageType = StageType::OneStage;
}

void DocumentSetup::RecolourPattern() {
  const StageDocument& doc = parts_.document;
  // The pattern's substitution is built for the current stage's background, so a change of stage
  // needs this run again, as ShowStage does.
  const Rgb background = doc.StageBackground(doc.currentStage);
  parts_.pattern.BuildSubstituted(qRgb(background.red, background.green, background.blue));
}

void DocumentSetup::ShowStage() {
  RecolourPattern();
  parts_.map.view().Redraw();
}

// The order matters: loaded and refreshCommands come first so the commands see a loaded document,
// and auto refresh is stopped with Apply(0) while the view is rebuilt, then restarted with the
// configured interval.
void DocumentSetup::LoadDocumentImages() {
  StageDocument& doc = parts_.document;
  doc.loaded = true;
  parts_.refreshCommands();
  LoadWorldMapPicture();
  LoadPatternPicture();
  parts_.autoRefresh.Apply(0);
  MapView& view = parts_.map.view();
  view.DocumentReplaced();
  view.PresentView();
  RecolourPattern();
  parts_.calls.status("Ready");
  parts_.showTitle();
  parts_.autoRefresh.Apply(parts_.config.Read(keys::kAutoReload));
  view.Redraw();
  parts_.accessories.DocumentLoaded();
  GoStartingPlace();
  FillRelatedFiles();
  // A document read while the settings page shows is shown there too.
  if (parts_.settingsShown()) parts_.settings.ShowSettings(doc);
}

void DocumentSetup::ReloadPattern() {
  // Does nothing before a document is loaded, when there is no pattern to reload.
  if (!parts_.document.loaded) return;
  parts_.pattern.Reset();
  LoadPatternPicture();
  ShowStage();
  parts_.accessories.PatternReloaded();
}

void DocumentSetup::StartNewDocument(const std::string& patternPath) {
  StageDocument& doc = parts_.document;
  doc.SetText(ParamId::filename_pattern, Sjis(ExtractFileName(patternPath)));
  doc.documentName = kUntitled;
  // A new document's stage 0 starts on a background of red 0, green 255, blue 255.
  doc.SetStageBackground(0, {0, 255, 255});
  doc.bookmarks.clear();
  parts_.accessories.BookmarksChanged();
  parts_.map.view().SelectTile(0);
  LoadDocumentImages();
  // The header and footer are loaded after the images, from the file settings in force now.
  LoadHeaderFooter(doc, parts_.config.FileSettingsNow());
}

// Scans column by column for the first cell that holds kPlayerStartTile and scrolls it near the
// middle of the view; if there is none, the map scrolls to the top left.
void DocumentSetup::GoStartingPlace() {
  StageDocument& doc = parts_.document;
  MapPage& page = parts_.map;
  for (int x = 0; x < kStageWidth; ++x) {
    for (int y = 0; y < kStageHeight; ++y) {
      if (doc.GetCell(x, y) != kPlayerStartTile) continue;
      // Half a view of 32-pixel chips whatever chip size the options chose,
      // which puts the player near the middle at that size; a zoom chosen in
      // the view counts its own chips, or a large zoom would leave the
      // player outside the view.
      const MapView& view = page.view();
      // For example, with no zoom chosen and a view 640 pixels wide, 640 / (2 * 32) = 10, so a
      // start at x 25 scrolls the view to column 15.
      const int cellPixels = view.chosenZoom() > 0 ? view.viewGeometry().chipSize : kFullChipSize;
      page.ScrollTo(x - view.width() / (2 * cellPixels), y - view.height() / (2 * cellPixels));
      parts_.dialogs.Log("goto : (" + std::to_string(page.horizontalBar().value()) + "," +
                         std::to_string(page.verticalBar().value()) + ")");
      page.view().Redraw();
      page.UpdateMapStatus();
      return;
    }
  }
  page.ScrollTo(0, 0);
  page.view().Redraw();
  page.UpdateMapStatus();
}

// The four images are listed for every document, and the world map picture only for a map-stage
// document.
std::vector<std::string> DocumentSetup::RelatedFilePaths() const {
  const StageDocument& doc = parts_.document;
  std::vector<std::string> paths;
  for (const ParamId id :
       {ParamId::filename_pattern, ParamId::filename_title, ParamId::filename_ending, ParamId::filename_gameover})
    paths.push_back(ImagePath(doc.Text(id)));
  if (doc.stageType == StageType::MapStage) paths.push_back(WorldMapPicturePath());
  return paths;
}

void DocumentSetup::FillRelatedFiles() {
  parts_.relatedFiles.SetFiles(RelatedFilePaths(), parts_.config.Read(keys::kHtmlDir));
}

} // namespace zt
