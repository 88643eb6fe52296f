#pragma once
// What the net import and the version check need of an HTTP client, so that
// they can run on the real one or on a scripted one.

#include <string>

namespace zt {

struct FetchResult {
  bool ok = false;
  std::string text;     // GetUrlText: the body as Shift-JIS text with CR LF line ends
  std::string error;    // UTF-8, when not ok
  bool refused = false; // another fetch was waiting: nothing was fetched
};

class HttpFetcher {
 public:
  virtual ~HttpFetcher() = default;

  // Whole seconds for the next fetch only; every fetch puts both back to 120.
  virtual void SetConnectTimeout(int seconds) = 0;
  virtual void SetReadTimeout(int seconds) = 0;
  // The body of any response the server completed, error pages included.
  virtual FetchResult GetUrlText(const std::string& url) = 0;
  // Saves a complete 2xx body under `path`; otherwise leaves `path` as it was.
  virtual FetchResult GetUrlToFile(const std::string& url, const std::string& path) = 0;
};

} // namespace zt
