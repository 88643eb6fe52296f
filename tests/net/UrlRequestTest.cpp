#include "net/core/HttpRequest.h"
#include "net/core/UrlParts.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(SplitUrl, Table) {
  struct Case {
    const char* url;
    const char* host;
    int port;
    const char* path;
    bool tls;
  } cases[] = {
      {"http://example.com/games/page.htm", "example.com", 80, "/games/page.htm", false},
      {"http://example.com", "example.com", 80, "/", false},
      {"http://example.com/", "example.com", 80, "/", false},
      {"http://example.com:8080/a?b=c#d", "example.com", 8080, "/a?b=c#d", false},
      {"http://127.0.0.1:+81/", "127.0.0.1", 81, "/", false},
      // Not a number: the default port, without a message.
      {"http://example.com:80x/p", "example.com", 80, "/p", false},
      {"http://example.com:/p", "example.com", 80, "/p", false},
      // The host part ends at the first "/", whatever follows.
      {"http://a:1:2/p:3", "a", 80, "/p:3", false},
      // Without the scheme the text is the host part and path directly.
      {"example.com/x.htm", "example.com", 80, "/x.htm", false},
      // A scheme in capitals is not removed: "HTTP" is the host and the
      // empty port text gives port 80; the path starts at "//".
      {"HTTP://example.com/x", "HTTP", 80, "//example.com/x", false},
      {"Http://example.com", "Http", 80, "//example.com", false},
      // Only at the first character.
      {" http://example.com/", " http", 80, "//example.com/", false},
      {"https://example.com/x", "example.com", 443, "/x", true},
      {"https://example.com:8443", "example.com", 8443, "/", true},
      {"https://example.com:zz/", "example.com", 443, "/", true},
      {"HTTPS://example.com/", "HTTPS", 80, "//example.com/", false},
      {"", "", 80, "/", false},
  };
  for (const Case& c : cases) {
    const UrlParts parts = SplitUrl(c.url);
    EXPECT_EQ(parts.host, c.host) << c.url;
    EXPECT_EQ(parts.hostHeader, c.host) << c.url;
    EXPECT_EQ(parts.port, c.port) << c.url;
    EXPECT_EQ(parts.path, c.path) << c.url;
    EXPECT_EQ(parts.tls, c.tls) << c.url;
  }
}

TEST(HttpRequestText, SixLinesByteForByte) {
  EXPECT_EQ(HttpRequestText(SplitUrl("http://example.com:8080/dir/page.htm?x=1")),
            "GET /dir/page.htm?x=1 HTTP/1.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
            "Accept-Language: ja\r\n"
            "User-Agent: Zarno Tool++\r\n"
            "Host: example.com\r\n"
            "\r\n");
  EXPECT_EQ(HttpRequestText(SplitUrl("example.com")).substr(0, 20), "GET / HTTP/1.0\r\nAcce");
}

} // namespace
} // namespace zt
