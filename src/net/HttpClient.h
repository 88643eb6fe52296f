#pragma once
// The program's HTTP client: one fetch at a time, each with its own phase
// time-outs, which fall back to 120 seconds after every fetch.

#include "net/core/HttpFetcher.h"

#include <functional>
#include <string>

namespace zt {

class InternalInetpas;

class HttpClient : public HttpFetcher {
 public:
  static constexpr int kDefaultTimeoutMs = 120 * 1000;

  void SetConnectTimeout(int seconds) override { SetConnectTimeoutMs(seconds * 1000); }
  void SetReadTimeout(int seconds) override { SetReadTimeoutMs(seconds * 1000); }
  void SetConnectTimeoutMs(int milliseconds) { connectTimeoutMs_ = milliseconds; }
  void SetReadTimeoutMs(int milliseconds) { readTimeoutMs_ = milliseconds; }
  int connectTimeoutMs() const { return connectTimeoutMs_; }
  int readTimeoutMs() const { return readTimeoutMs_; }

  // A fetch asked for while another one waits is refused with a message; it
  // does not disturb the one that waits.
  FetchResult GetUrlText(const std::string& url) override;
  // Writes the body to a temporary file renamed over `path` only when the
  // server completed a 2xx response with its whole body; otherwise `path`
  // stays as it was and the result says why.
  FetchResult GetUrlToFile(const std::string& url, const std::string& path) override;

  bool busy() const { return busy_; }
  // Called after each received block with the bytes received so far.
  std::function<void(std::size_t)> onBlock;

 private:
  // Runs one fetch and hands it to `finished` unless it was refused.
  FetchResult Fetch(const std::string& url, const std::function<void(const InternalInetpas&, FetchResult&)>& finished);

  int connectTimeoutMs_ = kDefaultTimeoutMs;
  int readTimeoutMs_ = kDefaultTimeoutMs;
  bool busy_ = false;
};

} // namespace zt
