#pragma once
// The received bytes of one response: the header until its end is seen,
// then only the body.

#include <string>
#include <string_view>

namespace zt {

class HttpResponseBuffer {
 public:
  // One block as the socket delivered it. The end of the header (CR LF CR LF)
  // is looked for only where it ends at the fifth or a later byte of a
  // block: a header end within a block's first four bytes, or spread over
  // two blocks, is not seen and the header stays in the body.
  void AppendBlock(std::string_view block);

  // The body; the whole response when the header end was never seen.
  const std::string& body() const { return body_; }
  bool inHeader() const { return inHeader_; }
  // The header taken out of the buffer, its final empty line included; empty
  // while `inHeader`.
  const std::string& header() const { return header_; }

 private:
  std::string body_;
  std::string header_;
  bool inHeader_ = true;
};

} // namespace zt
