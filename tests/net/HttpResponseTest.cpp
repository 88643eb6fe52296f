/*
 * Checks how HttpResponseBuffer splits received blocks into header and body. It also checks how
 * the status code and Content-Length are read from a header, and which responses DownloadFault
 * lets a download keep. The header end is found only when its empty line lies inside one block and
 * does not fill that block's first four bytes. Otherwise everything stays as body and the buffer
 * stays in its header. Once the header is taken, every later byte is body. DownloadFault keeps the
 * 200 and 206 cases and otherwise explains the failure.
 */
#include "net/core/HttpDownloadCheck.h"
#include "net/core/HttpResponseBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

// Each string is fed as one block, so the split of the vector is exactly the split the buffer
// sees.
HttpResponseBuffer Receive(const std::vector<std::string>& blocks) {
  HttpResponseBuffer buffer;
  for (const std::string& block : blocks) buffer.AppendBlock(block);
  return buffer;
}

TEST(HttpResponseBuffer, HeaderEndRuleTable) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::string body;
    bool headerSeen;
  } cases[] = {
      {"one block", {"HTTP/1.0 200 OK\r\n\r\nbody"}, "body", true},
      {"end at the fifth byte of the second block", {"HTTP/1.0 200 OK", "x\r\n\r\nbody"}, "body", true},
      {"end at the fourth byte of a block stays",
       {"HTTP/1.0 200 OK", "\r\n\r\nbody"},
       "HTTP/1.0 200 OK\r\n\r\nbody",
       false},
      {"end spread over two blocks stays", {"HTTP/1.0 200 OK\r\n", "\r\nbody"}, "HTTP/1.0 200 OK\r\n\r\nbody", false},
      {"no empty line at all", {"HTTP/1.0 200 OK\r\nA: b\r\n"}, "HTTP/1.0 200 OK\r\nA: b\r\n", false},
      {"header spread, end late in a block",
       {"HTTP/1.0 200 OK\r\n", "Content-Type: text/plain\r\n\r\nab", "cd"},
       "abcd",
       true},
      // Once the header is gone, a later empty line is body.
      {"second empty line is body", {"H\r\n\r\nX\r\n\r\nY"}, "X\r\n\r\nY", true},
      {"body block starting with an empty line", {"H: 1\r\n\r\n", "\r\n\r\nz"}, "\r\n\r\nz", true},
      {"short blocks", {"a", "\r", "\n", "\r", "\n", "b"}, "a\r\n\r\nb", false},
      {"nothing", {}, "", false},
  };
  for (const Case& c : cases) {
    const HttpResponseBuffer buffer = Receive(c.blocks);
    EXPECT_EQ(buffer.body(), c.body) << c.name;
    // headerSeen is the negation of inHeader, so a response with no detected end stays in its
    // header with all its bytes in body().
    EXPECT_EQ(!buffer.inHeader(), c.headerSeen) << c.name;
  }
  // The header keeps its closing empty line and joins the blocks it spanned.
  EXPECT_EQ(Receive({"HTTP/1.0 200 OK\r\n", "X: y\r\n\r\nb"}).header(), "HTTP/1.0 200 OK\r\nX: y\r\n\r\n");
}

// The status needs three digits after the version token, and text after them is optional.
// Content-Length is matched case-insensitively as a whole field name, with spaces around the
// number allowed. A value that is not a number gives none.
TEST(HttpHeaderFields, StatusAndLength) {
  EXPECT_EQ(HttpStatusCode("HTTP/1.0 200 OK\r\n"), 200);
  EXPECT_EQ(HttpStatusCode("HTTP/1.1 404 Not Found\r\n\r\n"), 404);
  EXPECT_EQ(HttpStatusCode("HTTP/1.0 204"), 204);
  EXPECT_EQ(HttpStatusCode("<html>"), std::nullopt);
  EXPECT_EQ(HttpStatusCode("HTTP/1.0 2x0 OK"), std::nullopt);
  EXPECT_EQ(HttpContentLength("HTTP/1.0 200 OK\r\ncontent-LENGTH:  12 \r\n\r\n"), 12u);
  EXPECT_EQ(HttpContentLength("HTTP/1.0 200 OK\r\nX-Content-Length: 5\r\n\r\n"), std::nullopt);
  EXPECT_EQ(HttpContentLength("HTTP/1.0 200 OK\r\nContent-Length: many\r\n\r\n"), std::nullopt);
}

// Every fault holds the common failure text plus a detail. For 404 it is the status line, for 301
// and 500 the code, and for a short body received / declared bytes. A header with no end gives a
// read failure, and a response with no HTTP status gives its first line.
TEST(DownloadFault, OnlyACompleteTwoHundredBodyIsKept) {
  struct Case {
    std::string response;
    bool kept;
    const char* inMessage;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\n\r\nGIF89a", true, ""},
      {"HTTP/1.1 206 Partial\r\nContent-Length: 3\r\n\r\nabc", true, ""},
      {"HTTP/1.0 404 Not Found\r\n\r\n<html>", false, "HTTP/1.0 404 Not Found"},
      {"HTTP/1.0 301 Moved\r\nLocation: /x\r\n\r\n", false, "301"},
      {"HTTP/1.0 500 Oops\r\n\r\n", false, "500"},
      {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc", false, "3 / 10"},
      {"HTTP/1.0 200 OK\r\n", false, "読み取れません"},
      {"garbage\r\n\r\nbody", false, "garbage"},
  };
  for (const Case& c : cases) {
    HttpResponseBuffer buffer;
    buffer.AppendBlock(c.response);
    const auto fault = DownloadFault(buffer);
    EXPECT_EQ(!fault.has_value(), c.kept) << c.response;
    if (fault) {
      EXPECT_NE(fault->find("ファイルを取得できませんでした。"), std::string::npos) << *fault;
      EXPECT_NE(fault->find(c.inMessage), std::string::npos) << *fault;
    }
  }
}

} // namespace
} // namespace zt
