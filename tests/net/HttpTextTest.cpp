/*
 * Checks FetchedBodyToText and the error and timeout texts. FetchedBodyToText cuts a body at its
 * first NUL, turns each lone CR, lone LF or CRLF into CRLF, and ends a non-empty result with CRLF.
 * It also returns EUC or escape-coded Japanese as Shift-JIS.
 */
#include "net/core/HttpText.h"
#include "net/core/HttpMessages.h"

#include "document/Cp932Codec.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(FetchedBodyToText, Table) {
  using namespace std::string_literals;
  struct Case {
    std::string body;
    std::string text;
  } cases[] = {
      {"", ""},
      {"abc", "abc\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\n\r\nb\r\rc", "a\r\n\r\nb\r\n\r\nc\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {"ab\0cd\nef"s, "ab\r\n"},
      {"\0tail"s, ""},
      // EUC text comes back as Shift-JIS ("漢字" ended by a decisive byte).
      {"\xB4\xC1\xBB\xFA\n", Sjis("漢字") + "\r\n"},
      {"\x1B$B4A;z\x1B(B", Sjis("漢字") + "\r\n"},
      {Sjis("表\n"), Sjis("表") + "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(FetchedBodyToText(c.body), c.text) << c.body;
}

// SocketErrorMessage puts the code line first and the phase text after a CRLF. TimeoutMessage
// takes states 1 to 4: lookup, connecting, waiting for the first data, and a stall during
// transfer.
TEST(HttpMessages, ErrorAndTimeoutTexts) {
  EXPECT_EQ(SocketErrorMessage(111, SocketPhase::Connecting), "エラーコード : 111\r\nサーバーに接続できませんでした。");
  EXPECT_EQ(SocketErrorMessage(2, SocketPhase::Lookup), "エラーコード : 2\r\nサーバーが見つかりませんでした。");
  const std::pair<SocketPhase, const char*> phases[] = {
      {SocketPhase::General, "予期しないエラーメッセージが発生しました。"},
      {SocketPhase::Sending, "サーバーに送信要求しようとしたときエラーが発生しました。"},
      {SocketPhase::Receiving, "サーバーからのデータ転送中にエラーが発生しました。"},
      {SocketPhase::Disconnecting, "サーバーとの接続を切断中にエラーが発生しました。"},
      {SocketPhase::Accepting, "サーバーに接続を拒否されました。"},
  };
  for (const auto& [phase, text] : phases)
    EXPECT_EQ(SocketErrorMessage(7, phase), std::string("エラーコード : 7\r\n") + text);
  const char* timeouts[] = {"時間内にサーバーが見つかりませんでした。", "時間内にサーバーに接続できませんでした。",
                            "時間内にサーバーからのデータ転送が開始されませんでした。",
                            "時間内にサーバーからデータ転送が行われなくなりました。"};
  // States are 1-based, hence the index state - 1.
  for (int state = 1; state <= 4; ++state) EXPECT_EQ(TimeoutMessage(state), timeouts[state - 1]) << state;
}

} // namespace
} // namespace zt
