#pragma once
// FTP server replies: a three-digit code and one or more text lines. A reply
// whose first line is "ddd-" goes on until a line that starts with the same
// code followed by a blank.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct FtpReply {
  int code = 0; // 0 for a line that is no reply at all
  std::vector<std::string> lines;

  // The lines joined with LF (the first one includes its code).
  std::string Text() const;
  // 1 preliminary, 2 completed, 3 intermediate, 4 and 5 refused.
  int Kind() const { return code / 100; }
};

class FtpReplyReader {
 public:
  // Takes received bytes in any split; complete replies become available
  // through Next in order.
  void Feed(std::string_view bytes);
  std::optional<FtpReply> Next();

 private:
  void TakeLine(std::string line);

  std::string pending_;               // bytes after the last line end
  std::optional<FtpReply> multiLine_; // a reply still waiting for its last line
  std::deque<FtpReply> ready_;
};

} // namespace zt
