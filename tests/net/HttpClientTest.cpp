/*
 * Drives HttpClient against scripted servers on loopback, where a server hands out its next block
 * only when the client reports receiving one, so each test fixes how a response is split. The
 * client sends a fixed HTTP/1.0 request and turns a response body into CRLF text. It times out per
 * phase and reports socket errors with their code and phase. It replaces a file only for a
 * complete 200 response. A fetch started while another waits is refused, and after a fetch both
 * timeouts read 120000 ms again. HTTPS is checked against the trusted certificates before any
 * request goes out.
 */
#include "net/HttpClient.h"

#include "ScriptedHttpServer.h"
#include "TestCertificate.h"
#include "document/Cp932Codec.h"
#include "net/core/HttpMessages.h"
#include "support/TempDir.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zt {
namespace {

using test::ScriptedHttpServer;
using test::TempDir;
using namespace std::string_literals;

// A bare status line and empty line, so a body appended to it starts right after the header.
constexpr const char* kOk = "HTTP/1.0 200 OK\r\n\r\n";

class HttpClientTest : public ::testing::Test {
 protected:
  // A client whose every received block lets the server send its next one.
  void Serve(ScriptedHttpServer& server) {
    // The hook captures the server by reference, so the server must outlive every fetch made after
    // Serve.
    client.onBlock = [&server](std::size_t) { server.ClientReceivedBlock(); };
  }
  // Short limits keep the stall cases fast, and the connect limit stays long enough for a loopback
  // connection.
  void ShortTimeouts() {
    client.SetConnectTimeoutMs(2000);
    client.SetReadTimeoutMs(60);
  }
  HttpClient client;
  TempDir folder;
};

TEST_F(HttpClientTest, SendsTheRequestByteForByteAndConnectsToTheGivenPort) {
  ScriptedHttpServer server({{kOk + "hello"s}});
  Serve(server);
  // The query string is passed through as given. The expected text shows that a trailing CRLF is
  // added to the body.
  const FetchResult result = client.GetUrlText(server.url("/dir/page.htm?a=1&b=2"));
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.text, "hello\r\n");
  // The Host line carries no port even though the server listens on a port of its own.
  EXPECT_EQ(server.request(), "GET /dir/page.htm?a=1&b=2 HTTP/1.0\r\n"
                              "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
                              "Accept-Language: ja\r\n"
                              "User-Agent: Zarno Tool++\r\n"
                              "Host: 127.0.0.1\r\n"
                              "\r\n");
}

// The cases follow the buffer's header-end rule. An end that fills a block's first four bytes is
// not detected, so the whole response, status line included, becomes text. A NUL ends the text,
// and later blocks are dropped with it.
TEST_F(HttpClientTest, TextOfResponsesArrivingInBlocks) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::string text;
  } cases[] = {
      {"header end after the fourth byte of a block", {"HTTP/1.0 200 OK\r\n", "X: 1\r\n\r\nbody"}, "body\r\n"},
      {"header end within the first four bytes stays",
       {"HTTP/1.0 200 OK", "\r\n\r\nbody"},
       "HTTP/1.0 200 OK\r\n\r\nbody\r\n"},
      {"body over several blocks", {kOk + "ab"s, "cd", "ef\n"}, "abcdef\r\n"},
      {"no header end at all", {"HTTP/1.0 200 OK\r\nServer: x"}, "HTTP/1.0 200 OK\r\nServer: x\r\n"},
      {"NUL byte ends the text", {kOk + "abc\0def"s, "ghi"}, "abc\r\n"},
      {"lone CR and LF", {kOk + "a\rb\nc\r\n"s}, "a\r\nb\r\nc\r\n"},
      {"EUC body", {kOk + "\xB4\xC1\xBB\xFA\n"s}, Sjis("漢字") + "\r\n"},
      {"error page is a body too", {"HTTP/1.0 404 Not Found\r\n\r\n<h1>404</h1>"}, "<h1>404</h1>\r\n"},
      {"closed without a byte", {}, ""},
  };
  for (const Case& c : cases) {
    ScriptedHttpServer server({c.blocks});
    Serve(server);
    const FetchResult result = client.GetUrlText(server.url());
    EXPECT_TRUE(result.ok) << c.name << ": " << result.error;
    EXPECT_EQ(result.text, c.text) << c.name;
  }
}

// One script answers nothing and the other stops after part of a body. Each phase gives its own
// timeout message with empty text. Afterwards both timeouts read 120000 ms although ShortTimeouts
// lowered them.
TEST_F(HttpClientTest, StallsTimeOutWithThePhaseMessageAndTimeoutsFallBack) {
  struct Case {
    const char* name;
    ScriptedHttpServer::Script script;
    const char* message;
  } cases[] = {
      {"no answer to the request", {{}, false, false}, "時間内にサーバーからのデータ転送が開始されませんでした。"},
      {"stall inside the body", {{kOk + "partial"s}, false}, "時間内にサーバーからデータ転送が行われなくなりました。"},
  };
  for (const Case& c : cases) {
    ScriptedHttpServer server(c.script);
    Serve(server);
    ShortTimeouts();
    const FetchResult result = client.GetUrlText(server.url());
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.text, "") << c.name;
    EXPECT_EQ(result.error, c.message) << c.name;
    EXPECT_EQ(client.connectTimeoutMs(), 120000) << c.name;
    EXPECT_EQ(client.readTimeoutMs(), 120000) << c.name;
  }
}

// A listening socket whose accept queue is full: a further connection
// attempt is never answered and stays in the connecting phase.
class FullListener {
 public:
  // Binds to port 0 on loopback so the system picks a port, which getsockname reads back. The
  // listen backlog is 0, and the filler connection then takes the queue's place, so a later
  // connect is left pending.
  FullListener() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot listen");
    port_ = ntohs(address.sin_port);
    filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // This connect blocks, so success means the listener has taken the filler.
    if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), length) != 0) throw std::runtime_error("cannot fill");
  }
  ~FullListener() {
    ::close(filler_);
    ::close(listener_);
  }
  // Copying is deleted so two objects never close the same descriptors.
  FullListener(const FullListener&) = delete;
  FullListener& operator=(const FullListener&) = delete;
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

// With the queue full the connection never completes, so the 80 ms connect limit ends the fetch
// with the connecting timeout message.
TEST_F(HttpClientTest, AnUnansweredConnectionTimesOutWhileConnecting) {
  FullListener listener;
  client.SetConnectTimeoutMs(80);
  const FetchResult result = client.GetUrlText("http://127.0.0.1:" + std::to_string(listener.port()) + "/");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "時間内にサーバーに接続できませんでした。");
}

TEST_F(HttpClientTest, SocketErrorsCarryTheirCodeAndPhase) {
  // Listens only to obtain a free port and then closes it, so a connection to that port is
  // refused.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
  closed.close();
  // Port 70000 is beyond the 16-bit port range, so the fetch fails with EINVAL in the connecting
  // phase without reaching any server.
  const std::pair<std::string, std::string> cases[] = {
      {refused, SocketErrorMessage(ECONNREFUSED, SocketPhase::Connecting)},
      {"http://127.0.0.1:70000/", SocketErrorMessage(EINVAL, SocketPhase::Connecting)},
  };
  for (const auto& [url, message] : cases) {
    const FetchResult result = client.GetUrlText(url);
    EXPECT_FALSE(result.ok) << url;
    EXPECT_EQ(result.error, message) << url;
  }
}

// Each case starts from an old file, and only the complete 200 case replaces it. Its bytes, NUL
// and lone CR included, are written unchanged, unlike the text conversion of GetUrlText. A short
// body reports received / declared bytes, here 6 / 100.
TEST_F(HttpClientTest, OnlyACompleteTwoHundredResponseReplacesTheFile) {
  struct Case {
    const char* name;
    ScriptedHttpServer::Script script;
    bool saved;
    const char* inMessage;
  } cases[] = {
      {"200, bytes unchanged", {{"HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\nGIF\0\r\n\rx"s}}, true, ""},
      {"404 page", {{"HTTP/1.0 404 Not Found\r\n\r\n<html>gone</html>"}}, false, "HTTP/1.0 404 Not Found"},
      {"closed in the middle of the body",
       {{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nGIF89a"}},
       false,
       "6 / 100"},
      {"stall in the body",
       {{kOk + "GIF89a"s}, false},
       false,
       "時間内にサーバーからデータ転送が行われなくなりました。"},
      {"nothing", {{}}, false, "読み取れません"},
  };
  for (const Case& c : cases) {
    folder.Write("t.gif", "old picture");
    ScriptedHttpServer server(c.script);
    Serve(server);
    ShortTimeouts();
    const FetchResult result = client.GetUrlToFile(server.url("/t.gif"), folder.file("t.gif"));
    EXPECT_EQ(result.ok, c.saved) << c.name << ": " << result.error;
    EXPECT_NE(result.error.find(c.inMessage), std::string::npos) << c.name << ": " << result.error;
    EXPECT_EQ(folder.Read("t.gif"), c.saved ? "GIF\0\r\n\rx"s : "old picture") << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir()), {}), 1) << c.name; // no temporary left
  }
  // Where there was no file, a failure leaves none.
  ScriptedHttpServer missing({{"HTTP/1.0 404 Not Found\r\n\r\n"}});
  Serve(missing);
  // A 404 for a file that did not exist must not create one.
  EXPECT_FALSE(client.GetUrlToFile(missing.url("/n.gif"), folder.file("n.gif")).ok);
  EXPECT_FALSE(folder.Exists("n.gif"));
}

// onBlock runs while the first fetch waits. The nested fetch is refused at once with
// kFetchBusyMessage and the refused flag, and it never sends a request, while the first fetch
// still completes.
TEST_F(HttpClientTest, ASecondFetchWhileOneWaitsIsRefused) {
  ScriptedHttpServer first({{kOk + "first "s, "page"}});
  ScriptedHttpServer second({{kOk + "second"s}});
  FetchResult refused;
  client.onBlock = [&](std::size_t) {
    // The empty error marks the first block, so the nested fetch is tried only once.
    if (refused.error.empty()) {
      client.SetReadTimeoutMs(1); // a caller preparing its own fetch
      refused = client.GetUrlText(second.url());
    }
    first.ClientReceivedBlock();
  };
  const FetchResult result = client.GetUrlText(first.url());
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, kFetchBusyMessage);
  EXPECT_TRUE(refused.refused);
  EXPECT_TRUE(second.request().empty());
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.text, "first page\r\n");
  // The 1 ms set by the nested caller does not survive, and the limit reads 120000 once both calls
  // are done.
  EXPECT_EQ(client.readTimeoutMs(), 120000);
  EXPECT_FALSE(client.busy());
}

// TrustedCertificates makes one certificate file the trusted one for its scope. The second block
// trusts a different certificate, so verification fails and no block is ever served.
TEST_F(HttpClientTest, HttpsIsVerifiedAgainstTheTrustedCertificates) {
  const test::TestCertificate serverCertificate(folder, "server");
  const test::TestCertificate otherCertificate(folder, "other");
  {
    const test::TrustedCertificates trusted(serverCertificate.certificateFile);
    ScriptedHttpServer server({{kOk + "secret"s}});
    server.UseTls(serverCertificate.certificate, serverCertificate.key);
    Serve(server);
    const FetchResult result = client.GetUrlText(server.url("/s.htm"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, "secret\r\n");
    // Only the request line is compared, and 20 characters reach its closing CR.
    EXPECT_EQ(server.request().substr(0, 20), "GET /s.htm HTTP/1.0\r");
  }
  {
    const test::TrustedCertificates trusted(otherCertificate.certificateFile);
    ScriptedHttpServer server({{kOk + "secret"s}});
    server.UseTls(serverCertificate.certificate, serverCertificate.key);
    const FetchResult result = client.GetUrlText(server.url("/s.htm"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("サーバーの証明書を確認できませんでした。"), std::string::npos) << result.error;
    EXPECT_TRUE(server.request().empty()); // the request never left
  }
}

} // namespace
} // namespace zt
