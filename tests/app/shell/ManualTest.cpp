// The shipped manual: every command of the main window is in its keyword
// index, linked to the page that explains it with its shortcut, and every
// picture and link of every page points at a shipped file.

#include "app/window/CommandTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>

namespace zt {
namespace {

// The manual as it is shipped.
const QString kHelp = QString::fromUtf8(ZT_HELP_DIR) + "/";

QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

bool HasAnchor(const QString& page, const QString& anchor) {
  return page.contains("id=\"" + anchor + "\"") || page.contains("name=\"" + anchor + "\"");
}

struct IndexEntry {
  QString href;
  QString text; // the link's text
  QString rest; // what follows the link on its line: the shortcuts
};

std::vector<IndexEntry> IndexEntries() {
  static const QRegularExpression entry("<a href=\"([^\"]+)\">([^<]+)</a>(.*)$");
  std::vector<IndexEntry> entries;
  for (const QString& line : ReadPage(kHelp + "keywords.htm").split('\n')) {
    const auto match = entry.match(line);
    if (match.hasMatch()) entries.push_back({match.captured(1), match.captured(2), match.captured(3)});
  }
  return entries;
}

// The caption as a menu shows it: "簡易保存(&E)" is "簡易保存(E)".
QString ShownCaption(const QAction& action) { return action.text().remove('&'); }

TEST(Manual, EveryCommandIsInTheIndexLinkedToItsExplanationWithItsShortcuts) {
  const std::vector<IndexEntry> entries = IndexEntries();
  ASSERT_FALSE(entries.empty()) << "no keyword index in " << kHelp.toStdString();
  QMainWindow host;
  CommandTable table(&host);
  for (int i = 0; i < static_cast<int>(Command::Count); ++i) {
    const QAction& action = *table.action(static_cast<Command>(i));
    const QString caption = ShownCaption(action);
    QStringList shortcuts;
    for (const QKeySequence& key : action.shortcuts()) shortcuts << key.toString(QKeySequence::PortableText);
    SCOPED_TRACE("command " + std::to_string(i) + " " + caption.toStdString());

    // A command without a caption is known by its shortcut alone.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const IndexEntry& e) {
      if (caption.isEmpty()) return !shortcuts.isEmpty() && e.rest.contains(shortcuts.front());
      return e.text.contains(caption);
    });
    ASSERT_NE(found, entries.end()) << "not in the index";
    for (const QString& key : shortcuts) EXPECT_TRUE(found->rest.contains(key)) << key.toStdString();

    const QStringList target = found->href.split('#');
    ASSERT_EQ(target.size(), 2) << found->href.toStdString();
    const QString page = ReadPage(kHelp + target[0]);
    ASSERT_FALSE(page.isEmpty()) << target[0].toStdString();
    EXPECT_TRUE(HasAnchor(page, target[1])) << found->href.toStdString();
    // The explanation names the command and its shortcuts.
    const QString explanation = page.mid(page.indexOf("id=\"" + target[1] + "\""));
    if (!caption.isEmpty()) {
      EXPECT_TRUE(explanation.contains(caption)) << found->href.toStdString();
    }
    for (const QString& key : shortcuts) EXPECT_TRUE(explanation.contains(key)) << key.toStdString();
  }
}

TEST(Manual, EveryPictureAndLinkResolvesToAShippedFile) {
  static const QRegularExpression reference("(?:href|src)=\"([^\"]*)\"");
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
  const QStringList pages = QDir(kHelp).entryList({"*.htm"}, QDir::Files);
  ASSERT_TRUE(pages.contains("index.htm"));
  ASSERT_TRUE(pages.contains("keywords.htm"));
  ASSERT_TRUE(pages.contains("support.htm"));
  // Examples of page text inside <pre> are not links of the manual.
  static const QRegularExpression example("<pre>.*?</pre>", QRegularExpression::DotMatchesEverythingOption);
  for (const QString& name : pages) {
    const QString page = ReadPage(kHelp + name).remove(example);
    for (auto it = reference.globalMatch(page); it.hasNext();) {
      const QString target = it.next().captured(1);
      SCOPED_TRACE(name.toStdString() + " -> " + target.toStdString());
      ASSERT_FALSE(target.isEmpty());
      if (scheme.match(target).hasMatch()) continue; // an address on the web
      const QStringList parts = target.split('#');
      const QString file = parts[0].isEmpty() ? kHelp + name : QDir::cleanPath(kHelp + parts[0]);
      ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
      if (parts.size() > 1) {
        EXPECT_TRUE(HasAnchor(ReadPage(file), parts[1]));
      }
    }
  }
}

} // namespace
} // namespace zt
