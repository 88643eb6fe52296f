/*
 * Decides whether a received HTTP response may be saved as a file. It checks in turn that the
 * header was complete, that the status line carries a 2xx code and that any Content-Length matches
 * the body size. The first failing check yields a shared first line plus a reason line, joined
 * with CR LF.
 */
#include "net/core/HttpDownloadCheck.h"

#include "formats/PathText.h"

#include <charconv>

namespace zt {
namespace {

constexpr const char* kNotSaved = "ファイルを取得できませんでした。";

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

std::string_view Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

} // namespace

std::optional<int> HttpStatusCode(std::string_view response) {
  const std::string_view line = FirstLine(response);
  if (!line.starts_with("HTTP/")) return std::nullopt;
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  // Takes the three characters after the first blank: "HTTP/1.1 404 Not Found" gives 404, and a
  // non-digit there gives nullopt.
  return WholeNumber<int>(line.substr(space + 1, 3));
}

std::optional<std::size_t> HttpContentLength(std::string_view header) {
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find("\r\n", start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(start, end - start);
    const std::size_t colon = line.find(':');
    // Field names match in any case and with blanks around them, so "content-length : 12" counts.
    // The first such field decides, and a value that is not all digits gives nullopt without
    // searching further.
    if (colon != std::string_view::npos && EqualsIgnoringAsciiCase(Trim(line.substr(0, colon)), "content-length"))
      return WholeNumber<std::size_t>(Trim(line.substr(colon + 1)));
    start = end + 2;
  }
  return std::nullopt;
}

std::optional<std::string> DownloadFault(const HttpResponseBuffer& response) {
  if (response.inHeader()) return std::string(kNotSaved) + "\r\nサーバーの応答を読み取れませんでした。";
  const std::optional<int> status = HttpStatusCode(response.header());
  if (!status || *status < 200 || *status > 299)
    return std::string(kNotSaved) + "\r\nサーバーの応答 : " + std::string(FirstLine(response.header()));
  const std::optional<std::size_t> length = HttpContentLength(response.header());
  if (length && *length != response.body().size())
    return std::string(kNotSaved) + "\r\nデータが途中で途切れました。(" + std::to_string(response.body().size()) +
           " / " + std::to_string(*length) + " バイト)";
  return std::nullopt;
}

} // namespace zt
