#pragma once
// The main window's four pages in their tab control: the map, the settings,
// the HTML source and the text map.

class QWidget;

namespace zt {

class DocumentEditor;
class HtmlSourcePage;
class MapPage;
class PageControl;
class PatternImage;
class SettingsPage;
class TextMapPage;

struct MainPages {
  PageControl* pages;
  MapPage* map;
  SettingsPage* settings;
  HtmlSourcePage* source;
  TextMapPage* textMap;
};

// The pages, children of `parent`, the map first; the keyboard focus goes
// to the map page, never to the tab bar or the scroll bars.
MainPages BuildMainPages(DocumentEditor& editor, const PatternImage& pattern, bool colouredTextMap, QWidget* parent);

} // namespace zt
