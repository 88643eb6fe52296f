/*
 * Exercises ImportPageFromUrl with a scripted HttpFetcher that records every call in order. An
 * import sets 20-second timeouts, fetches the page text, stores it as tmp.$$$, and reads it into
 * the document. It then fetches, from the page's folder, the pictures the user agrees to fetch. A
 * failed fetch shows its error and reads an empty page. A refused fetch shows its error and leaves
 * both the stored file and the document alone. PageBaseUrl keeps a URL up to its last slash.
 */
#include "net/core/NetImport.h"

#include "document/ParameterCatalogue.h"
#include "document/StageDocument.h"
#include "formats/HtmlWriter.h"
#include "formats/TextFile.h"
#include "support/FileFixture.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::FileFixture;

// Answers the page fetch from a script and records every call in order.
class ScriptedFetcher : public HttpFetcher {
 public:
  // The one result every GetUrlText call returns.
  FetchResult page;
  std::vector<std::string> calls;

  void SetConnectTimeout(int seconds) override { calls.push_back("connect " + std::to_string(seconds)); }
  void SetReadTimeout(int seconds) override { calls.push_back("read " + std::to_string(seconds)); }
  FetchResult GetUrlText(const std::string& url) override {
    calls.push_back("text " + url);
    return page;
  }
  FetchResult GetUrlToFile(const std::string& url, const std::string& path) override {
    calls.push_back("file " + url + " " + path);
    // Every file fetch reports success without writing anything.
    return {true, "", ""};
  }
};

class NetImportTest : public ::testing::Test {
 protected:
  // The context takes the fixture's dialogs and settings, so answers set and notices read on fx
  // are the ones the import uses.
  NetImportTest() : context{fx.dialogs, fx.context.settings} {}

  // A four-stage page whose title picture is t.gif, written as CRLF lines by the HTML writer.
  static std::string Page() {
    StageDocument doc;
    doc.ApplyDefaults();
    doc.stageType = StageType::FourStage;
    doc.SetText(ParamId::filename_title, "t.gif");
    return JoinLinesCrLf(WriteHtml(doc, {}));
  }

  FileFixture fx;
  FileContext context;
  ScriptedFetcher http;
  StageDocument doc;
};

TEST_F(NetImportTest, FetchesStoresAndReadsThePageFetchingItsPictures) {
  http.page = {true, Page(), ""};
  doc.documentName = "/old/name.zpp";
  // The import's questions use up these answers in order.
  fx.dialogs.answers = {Answer::Yes, Answer::No, Answer::No, Answer::Yes};
  const NetImportOutcome outcome = ImportPageFromUrl(doc, "http://127.0.0.1:9/games/page.htm", context, http);

  EXPECT_FALSE(outcome.fetchError);
  EXPECT_EQ(outcome.read, ReadOutcome::Completed);
  // The page, then the two missing pictures the user chose to fetch from the page's folder.
  const std::string dir = fx.folder.dir();
  // Each picture URL is the page's base URL plus the name, and each target is the fixture folder
  // plus the same name.
  EXPECT_EQ(http.calls, (std::vector<std::string>{"connect 20", "read 20", "text http://127.0.0.1:9/games/page.htm",
                                                  "file http://127.0.0.1:9/games/t.gif " + dir + "t.gif",
                                                  "file http://127.0.0.1:9/games/pattern.gif " + dir + "pattern.gif"}));
  // The stored page is the fetched text as the only line of a list.
  EXPECT_EQ(fx.folder.Read("tmp.$$$"), Page() + "\r\n");
  EXPECT_EQ(doc.stageType, StageType::FourStage);
  EXPECT_EQ(doc.Text(ParamId::filename_title), "t.gif");
  EXPECT_EQ(doc.documentName, kUntitled);
  EXPECT_GE(fx.dialogs.pausedMilliseconds, 100);
  EXPECT_TRUE(fx.dialogs.notices.empty());
  EXPECT_FALSE(context.netImport.active);
  EXPECT_FALSE(context.netImport.fetch) << "the fetch ends with the import";
}

TEST_F(NetImportTest, AFailedFetchIsShownAndReadsAnEmptyPage) {
  http.page = {false, "", "エラーコード : 111\r\nサーバーに接続できませんでした。"};
  doc.stageType = StageType::MapStage;
  // On failure the stored page is a single empty line. Reading it turns the map stage into a
  // one-stage document, and only the three calls up to the page fetch happen.
  const NetImportOutcome outcome = ImportPageFromUrl(doc, "http://127.0.0.1:9/p.htm", context, http, {false});
  EXPECT_EQ(outcome.fetchError, http.page.error);
  EXPECT_EQ(fx.dialogs.notices, (std::vector<std::string>{http.page.error}));
  EXPECT_EQ(fx.folder.Read("tmp.$$$"), "\r\n");
  EXPECT_EQ(outcome.read, ReadOutcome::Completed);
  EXPECT_EQ(doc.stageType, StageType::OneStage); // a page without parameters
  EXPECT_EQ(http.calls.size(), 3u) << "no picture fetched";
}

TEST_F(NetImportTest, ARefusedFetchReadsNothing) {
  // The fourth field marks the result as refused. The import then stops before writing tmp.$$$ or
  // changing the document, and it still clears the active flag.
  http.page = {false, "", "busy", true};
  fx.folder.Write("tmp.$$$", "older work file");
  doc.stageType = StageType::MapStage;
  doc.documentName = "/kept.zpp";
  const NetImportOutcome outcome = ImportPageFromUrl(doc, "http://127.0.0.1:9/p.htm", context, http);
  EXPECT_EQ(outcome.read, ReadOutcome::Stopped);
  EXPECT_EQ(fx.dialogs.notices, (std::vector<std::string>{"busy"}));
  EXPECT_EQ(fx.folder.Read("tmp.$$$"), "older work file");
  EXPECT_EQ(doc.stageType, StageType::MapStage);
  EXPECT_EQ(doc.documentName, "/kept.zpp");
  EXPECT_FALSE(context.netImport.active);
}

// With no slash after the scheme's, the base ends at the scheme's slashes. With no slash at all,
// it is just "/". A slash inside the query counts too.
TEST(PageBaseUrl, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://example.com/games/page.htm", "http://example.com/games/"},
      {"http://example.com/games/", "http://example.com/games/"},
      {"http://example.com", "http://"},
      {"https://example.com/a/b?x=1/2", "https://example.com/a/b?x=1/"},
      {"example.com", "/"},
  };
  for (const auto& [url, base] : cases) EXPECT_EQ(PageBaseUrl(url), base) << url;
}

} // namespace
} // namespace zt
