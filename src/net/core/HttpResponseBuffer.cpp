#include "net/core/HttpResponseBuffer.h"

#include "net/core/HttpDownloadCheck.h"

#include <algorithm>

namespace zt {

void HttpResponseBuffer::AppendBlock(std::string_view block) {
  if (!inHeader_) {
    body_.append(block);
    return;
  }
  // An end starting at byte 1 or later of the block ends at its fifth byte
  // or later, and its four bytes all lie in this block.
  const std::size_t end = block.find("\r\n\r\n", 1);
  if (end == std::string_view::npos) {
    body_.append(block);
    return;
  }
  body_.append(block.substr(0, end + 4));
  header_ = std::move(body_);
  body_.clear();
  // A body of a known length grows without copying (within reason: the
  // length is the server's word).
  constexpr std::size_t kLargestReservation = std::size_t{64} << 20;
  if (const auto length = HttpContentLength(header_)) body_.reserve(std::min(*length, kLargestReservation));
  body_.append(block.substr(end + 4));
  inHeader_ = false;
}

} // namespace zt
