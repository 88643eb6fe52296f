#include "app/window/MainPages.h"

#include "app/pages/HtmlSourcePage.h"
#include "app/pages/TextMapPage.h"
#include "app/settings/SettingsPage.h"
#include "app/window/CommandIcons.h"
#include "app/window/PageControl.h"
#include "editor/map/MapPage.h"
#include "editor/map/MapView.h"

#include <QAction>
#include <QScrollBar>
#include <QTabBar>

#include <utility>

namespace zt {

namespace {

// The source page's own tool buttons wear the icons of the commands they do.
void GiveSourceButtonsIcons(HtmlSourcePage& source) {
  const std::pair<const char*, QIcon> icons[] = {{"ToolButton19", CommandIcon(Command::Cut)},
                                                 {"ToolButton20", CommandIcon(Command::Copy)},
                                                 {"ToolButton21", CommandIcon(Command::Paste)},
                                                 {"ToolButton23", CommandIcon(Command::Undo)},
                                                 {"ToolButton1", RedoIcon()}};
  for (const auto& [name, icon] : icons) source.findChild<QAction*>(name)->setIcon(icon);
}

} // namespace

MainPages BuildMainPages(DocumentEditor& editor, const PatternImage& pattern, bool colouredTextMap, QWidget* parent) {
  auto* pages = new PageControl(parent);
  auto* map = new MapPage(editor, pattern, pages);
  pages->addTab(map, QString::fromUtf8("マップ(&M)"));
  // The tab bar and the scroll bars would turn the arrow keys that scroll
  // the map into moves of their own.
  pages->tabBar()->setFocusPolicy(Qt::NoFocus);
  map->setFocusPolicy(Qt::StrongFocus);
  map->view().setFocusPolicy(Qt::ClickFocus);
  map->horizontalBar().setFocusPolicy(Qt::NoFocus);
  map->verticalBar().setFocusPolicy(Qt::NoFocus);
  auto* settings = new SettingsPage(pages);
  pages->addTab(settings, QString::fromUtf8("設定(&S)"));
  auto* source = new HtmlSourcePage(pages);
  GiveSourceButtonsIcons(*source);
  pages->addTab(source, QString::fromUtf8("HTMLソース(&S)"));
  auto* textMap = new TextMapPage(pages);
  textMap->SetColouring(colouredTextMap);
  pages->addTab(textMap, QString::fromUtf8("マップ（テキスト）"));
  return {pages, map, settings, source, textMap};
}

} // namespace zt
