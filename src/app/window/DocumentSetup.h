#pragma once
// Setting the editor up for a document that has just been read or created:
// its pictures, the map view, the refresh timer and the related files.

#include "app/window/WindowCalls.h"

#include <functional>
#include <string>
#include <vector>

namespace zt {

class AccessoryWindows;
class AppConfig;
class AutoRefresh;
class Dialogs;
class MapPage;
class PatternImage;
class RelatedFilesPanel;
class SettingsPage;
class StageDocument;
class WorldMapPicture;

class DocumentSetup {
 public:
  // What a new or read document is set up in.
  struct Parts {
    const AppConfig& config;
    Dialogs& dialogs;
    StageDocument& document;
    PatternImage& pattern;
    WorldMapPicture& worldPicture;
    MapPage& map;
    AutoRefresh& autoRefresh;
    AccessoryWindows& accessories;
    SettingsPage& settings;
    RelatedFilesPanel& relatedFiles;
    WindowCalls calls;
    std::function<bool()> settingsShown;   // the settings page shows
    std::function<void()> refreshCommands; // a loaded document enables the commands
    std::function<void()> showTitle;
  };
  explicit DocumentSetup(Parts parts) : parts_(std::move(parts)) {}

  // The document of a run before any is read: the settings controls'
  // values, map-type ones included.
  void TakeStartingSettings();
  // Rebuilds the background-substituted pattern for the current stage.
  void RecolourPattern();
  // The current stage again, in its background colour.
  void ShowStage();

  void LoadDocumentImages();
  void LoadWorldMapPicture();
  // "パターン画像再読み込み(&R)".
  void ReloadPattern();
  // The new-document sequence after a pattern was chosen in the chooser.
  void StartNewDocument(const std::string& patternPath);
  // "スタート地点へ移動": the view moves to the player's start.
  void GoStartingPlace();
  void FillRelatedFiles();
  std::vector<std::string> RelatedFilePaths() const;
  // Where the document's world-map picture is: in the HTML folder.
  std::string WorldMapPicturePath() const;

 private:
  std::string ImagePath(const std::string& sjisName) const;
  void LoadPatternPicture();

  Parts parts_;
};

} // namespace zt
