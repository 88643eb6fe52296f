// The search box of the manual's keyword index, run by a real browser:
// headless Chromium loads the shipped page with a query in its address
// ("keywords.htm?q=..."), runs the page's script and prints the page as the
// script left it. The entries it shows must be those whose text holds every
// word of the query, letter case ignored, and the count beside the box must
// say how many there are.

#include "app/testplay/core/BrowserProgram.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <unistd.h>

namespace zt {
namespace {

const QString kIndexPage = QString::fromUtf8(ZT_HELP_DIR) + "/keywords.htm";

struct Entry {
  QString name; // the link's text
  QString text; // as the page's script sees it: the text of the whole entry
  bool shown = true;
};

struct SearchResult {
  std::vector<Entry> entries;
  QString count; // the text beside the search box
};

QString PlainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The entries of the list "results" of an HTML text, with whether each is
// hidden by the class the script gives it.
SearchResult ReadResults(const QString& page) {
  static const QRegularExpression list("<ul id=\"results\">(.*?)</ul>", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression item("<li( class=\"([^\"]*)\")?>(.*?)</li>",
                                       QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression link("<a [^>]*>([^<]*)</a>");
  static const QRegularExpression count("<span id=\"count\">([^<]*)</span>");
  SearchResult result;
  for (auto it = item.globalMatch(list.match(page).captured(1)); it.hasNext();) {
    const auto match = it.next();
    const QString html = match.captured(3);
    result.entries.push_back({PlainText(link.match(html).captured(1)), PlainText(html), match.captured(2) != "hidden"});
  }
  result.count = count.match(page).captured(1);
  return result;
}

// What the search should leave shown: every word of the query in the text.
bool Matches(const QString& text, const QString& query) {
  for (const QString& word : query.toLower().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    if (!text.toLower().contains(word)) return false;
  return true;
}

class KeywordSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto found = FindBrowserProgram(qEnvironmentVariable("PATH").toStdString(), [](const std::string& path) {
      return QFileInfo(QString::fromStdString(path)).isExecutable();
    });
    if (!found)
      GTEST_SKIP() << "No Chromium on PATH (looked for chromium, chromium-browser, google-chrome): the "
                      "keyword index's search script was not run; scripts/deps installs Chromium.";
    browser_ = QString::fromStdString(*found);
    QFile file(kIndexPage);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kIndexPage.toStdString();
    shipped_ = ReadResults(QString::fromUtf8(file.readAll())).entries;
    ASSERT_FALSE(shipped_.empty());
  }

  // Starts the headless browser on the page with the query; Wait reads what
  // it printed. Several run at once.
  std::unique_ptr<QProcess> Start(const QString& query) {
    QUrl url = QUrl::fromLocalFile(kIndexPage);
    if (!query.isEmpty()) url.setQuery("q=" + QString::fromLatin1(QUrl::toPercentEncoding(query)), QUrl::StrictMode);
    profiles_.push_back(std::make_unique<QTemporaryDir>());
    QStringList arguments = {"--headless",     "--disable-gpu",
                             "--no-first-run", "--user-data-dir=" + profiles_.back()->path(),
                             "--dump-dom",     url.toString()};
    if (::geteuid() == 0) arguments.prepend("--no-sandbox");
    auto process = std::make_unique<QProcess>();
    process->start(browser_, arguments);
    return process;
  }

  static SearchResult Wait(QProcess& process) {
    process.waitForFinished(120000);
    return ReadResults(QString::fromUtf8(process.readAllStandardOutput()));
  }

  std::vector<Entry> shipped_;

 private:
  QString browser_;
  std::vector<std::unique_ptr<QTemporaryDir>> profiles_;
};

TEST_F(KeywordSearchTest, ShowsTheEntriesHoldingEveryWordOfTheQueryAndCountsThem) {
  struct Case {
    QString query;
    QString shownEntry;  // an entry that must stay (empty: none stays)
    QString hiddenEntry; // an entry that must go (empty: none goes)
  };
  const std::vector<Case> cases = {
      {"", QString::fromUtf8("簡易保存(E)"), ""},
      {"ftps", "FTPS", QString::fromUtf8("FTP設定")},
      {"CTRL+E", QString::fromUtf8("簡易保存(E)"), QString::fromUtf8("簡易保存した物を開く(F)")}, // letter case, a "+"
      {QString::fromUtf8("簡易保存 ctrl+q"), QString::fromUtf8("簡易保存した物を開く(F)"),
       QString::fromUtf8("簡易保存(E)")},
      {QString::fromUtf8("どこにもない言葉"), "", QString::fromUtf8("簡易保存(E)")},
  };
  std::vector<std::unique_ptr<QProcess>> runs;
  for (const Case& c : cases) runs.push_back(Start(c.query));

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("query \"" + c.query.toStdString() + "\"");
    const SearchResult result = Wait(*runs[i]);
    ASSERT_EQ(result.entries.size(), shipped_.size())
        << "the browser printed no index: " << runs[i]->readAllStandardError().left(2000).toStdString();
    int shown = 0;
    for (std::size_t k = 0; k < shipped_.size(); ++k) {
      EXPECT_EQ(result.entries[k].shown, Matches(shipped_[k].text, c.query)) << shipped_[k].text.toStdString();
      shown += result.entries[k].shown ? 1 : 0;
    }
    EXPECT_EQ(result.count, QString::number(shown) + QString::fromUtf8(" 件"));
    const auto named = [&](const QString& name) {
      const auto found =
          std::find_if(result.entries.begin(), result.entries.end(), [&](const Entry& e) { return e.name == name; });
      EXPECT_NE(found, result.entries.end()) << "no entry " << name.toStdString();
      return found == result.entries.end() ? Entry{} : *found;
    };
    if (c.shownEntry.isEmpty()) {
      EXPECT_EQ(shown, 0);
    } else {
      EXPECT_TRUE(named(c.shownEntry).shown) << c.shownEntry.toStdString();
    }
    if (c.hiddenEntry.isEmpty()) {
      EXPECT_EQ(shown, static_cast<int>(shipped_.size()));
    } else {
      EXPECT_FALSE(named(c.hiddenEntry).shown) << c.hiddenEntry.toStdString();
    }
  }
}

} // namespace
} // namespace zt
