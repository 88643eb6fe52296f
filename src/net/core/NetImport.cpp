#include "net/core/NetImport.h"

#include "document/StageDocument.h"
#include "formats/FreshDocumentRead.h"
#include "formats/TextFile.h"

namespace zt {
namespace {

// Sets the net import up for one read (its base address and how a missing
// picture is fetched), cleared also when the read throws.
class NetImportScope {
 public:
  NetImportScope(NetImport& import, std::string baseUrl, HttpFetcher& http, Dialogs& dialogs) : import_(import) {
    import_.active = true;
    import_.baseUrl = std::move(baseUrl);
    import_.fetch = [&http, &dialogs](const std::string& url, const std::string& path) {
      return FetchPictureFile(http, dialogs, url, path);
    };
  }
  ~NetImportScope() {
    import_.active = false;
    import_.fetch = nullptr;
  }
  NetImportScope(const NetImportScope&) = delete;
  NetImportScope& operator=(const NetImportScope&) = delete;

 private:
  NetImport& import_;
};

} // namespace

std::string PageBaseUrl(std::string_view url) {
  // "/" is never the second byte of a Shift-JIS character, so the last byte
  // match is the last "/".
  const std::size_t slash = url.rfind('/');
  return std::string(url.substr(0, slash == std::string_view::npos ? 0 : slash)) + "/";
}

NetImportOutcome ImportPageFromUrl(StageDocument& doc, const std::string& url, FileContext& context, HttpFetcher& http,
                                   const HtmlReadOptions& options) {
  NetImportScope scope(context.netImport, PageBaseUrl(url), http, context.dialogs);
  NetImportOutcome outcome;
  http.SetConnectTimeout(kNetImportTimeout);
  http.SetReadTimeout(kNetImportTimeout);
  const FetchResult page = http.GetUrlText(url);
  if (!page.ok) {
    outcome.fetchError = page.error;
    context.dialogs.Notify(page.error);
    if (page.refused) {
      outcome.read = ReadOutcome::Stopped;
      return outcome;
    }
  }
  const std::string workFile = context.settings.WorkFile();
  WriteTextLines(workFile, {page.text});
  context.dialogs.Pause(100);
  // Read as every file is: a read that stops leaves the open document as it
  // was, mark included; one that completes leaves it unmodified.
  outcome.read = ReadFileIntoDocument(doc, context, [&](StageDocument& fresh, FileContext& freshContext) {
    fresh.documentName = kUntitled;
    return ReadHtml(fresh, workFile, freshContext, options);
  });
  return outcome;
}

bool FetchPictureFile(HttpFetcher& http, Dialogs& dialogs, const std::string& url, const std::string& path) {
  const FetchResult result = http.GetUrlToFile(url, path);
  if (!result.ok) dialogs.Notify(result.error);
  return result.ok;
}

} // namespace zt
