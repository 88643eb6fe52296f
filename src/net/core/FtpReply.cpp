/*
 * Splits the control connection's byte stream into lines and groups them into replies. Feed keeps
 * any unfinished tail in pending_ and hands each complete line to TakeLine. TakeLine either
 * extends the open multi-line reply or queues a finished reply in ready_, and Next hands the
 * replies out first in, first out.
 */
#include "net/core/FtpReply.h"

namespace zt {
namespace {

// The code of a line that starts with three digits, else 0.
int LeadingCode(std::string_view line) {
  if (line.size() < 3) return 0;
  int code = 0;
  for (int i = 0; i < 3; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    code = code * 10 + (line[i] - '0');
  }
  return code;
}

} // namespace

std::string FtpReply::Text() const {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

void FtpReplyReader::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::size_t start = 0;
  for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::size_t length = end - start;
    // Only a CR directly before the LF is dropped, so "220 ok\r\n" and "220 ok\n" give the same
    // line.
    if (length > 0 && pending_[start + length - 1] == '\r') --length;
    TakeLine(pending_.substr(start, length));
  }
  pending_.erase(0, start);
}

void FtpReplyReader::TakeLine(std::string line) {
  const int code = LeadingCode(line);
  if (multiLine_) {
    // Lines with another code or with none, such as "hello" after "220-Welcome", stay inside the
    // reply; "220 ready" closes it.
    const bool last = code == multiLine_->code && line.size() > 3 && line[3] == ' ';
    const bool lastBare = code == multiLine_->code && line.size() == 3;
    multiLine_->lines.push_back(std::move(line));
    if (last || lastBare) {
      ready_.push_back(std::move(*multiLine_));
      multiLine_.reset();
    }
    return;
  }
  if (code != 0 && line.size() > 3 && line[3] == '-') {
    multiLine_ = FtpReply{code, {std::move(line)}};
    return;
  }
  // A line like "hello" or "220x" outside any reply is still queued, with code 0.
  const bool wellFormed = code != 0 && (line.size() == 3 || line[3] == ' ');
  ready_.push_back(FtpReply{wellFormed ? code : 0, {std::move(line)}});
}

std::optional<FtpReply> FtpReplyReader::Next() {
  if (ready_.empty()) return std::nullopt;
  FtpReply reply = std::move(ready_.front());
  ready_.pop_front();
  return reply;
}

} // namespace zt
