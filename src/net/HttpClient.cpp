/*
 * Runs HTTP fetches one at a time through InternalInetpas. Fetch refuses a call while another is
 * running. Otherwise it holds a FetchScope that marks the client busy and puts both time-outs back
 * to the default on exit. It then runs the fetch and, only for a finished one, lets the caller's
 * callback fill the result. GetUrlText decodes the body, and GetUrlToFile checks the response
 * before writing the file.
 */
#include "net/HttpClient.h"

#include "formats/FileError.h"
#include "formats/TextFile.h"
#include "net/InternalInetpas.h"
#include "net/core/HttpDownloadCheck.h"
#include "net/core/HttpMessages.h"
#include "net/core/HttpText.h"

namespace zt {
namespace {

// Marks the client busy for one fetch and puts the time-outs back after it,
// also when the fetch ends with an exception.
class FetchScope {
 public:
  FetchScope(bool& busy, int& connectTimeoutMs, int& readTimeoutMs)
      : busy_(busy), connectTimeoutMs_(connectTimeoutMs), readTimeoutMs_(readTimeoutMs) {
    busy_ = true;
  }
  ~FetchScope() {
    busy_ = false;
    connectTimeoutMs_ = HttpClient::kDefaultTimeoutMs;
    readTimeoutMs_ = HttpClient::kDefaultTimeoutMs;
  }
  FetchScope(const FetchScope&) = delete;
  FetchScope& operator=(const FetchScope&) = delete;

 private:
  bool& busy_;
  int& connectTimeoutMs_;
  int& readTimeoutMs_;
};

} // namespace

FetchResult HttpClient::Fetch(const std::string& url,
                              const std::function<void(const InternalInetpas&, FetchResult&)>& finished) {
  FetchResult result;
  // A fetch runs a nested event loop, so another call can arrive while it waits; refusing here
  // leaves that fetch's state untouched.
  if (busy_) {
    result.error = kFetchBusyMessage;
    result.refused = true;
    return result;
  }
  FetchScope scope(busy_, connectTimeoutMs_, readTimeoutMs_);
  InternalInetpas fetch(SplitUrl(url), connectTimeoutMs_, readTimeoutMs_);
  fetch.onBlock = onBlock;
  fetch.Run();
  // A failed fetch only copies its error; the callback, the only place ok is set, is skipped.
  if (fetch.state() == InternalInetpas::kFinished) finished(fetch, result);
  else result.error = fetch.error();
  return result;
}

FetchResult HttpClient::GetUrlText(const std::string& url) {
  return Fetch(url, [](const InternalInetpas& fetch, FetchResult& result) {
    result.ok = true;
    result.text = FetchedBodyToText(fetch.response().body());
  });
}

FetchResult HttpClient::GetUrlToFile(const std::string& url, const std::string& path) {
  return Fetch(url, [&](const InternalInetpas& fetch, FetchResult& result) {
    if (const auto fault = DownloadFault(fetch.response())) {
      result.error = url + "\r\n" + *fault;
      return;
    }
    try {
      WriteFileAtomically(path, fetch.response().body());
      result.ok = true;
    } catch (const FileError& e) {
      result.error = e.what();
    }
  });
}

} // namespace zt
