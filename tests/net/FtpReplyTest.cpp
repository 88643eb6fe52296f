/*
 * Tests for the reply reader of the control connection and for the data-address helpers. Replies
 * fed in any chunking must come out whole and in order. PASV and EPSV replies must yield an
 * address only when well formed. PORT and EPRT arguments and scheme stripping are checked on fixed
 * values.
 */
#include "net/core/FtpReply.h"
#include "net/core/FtpDataAddress.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// Feeds each block and then drains every complete reply, so a reply split over blocks appears once
// its last line has arrived.
std::vector<FtpReply> ReadAll(const std::vector<std::string>& blocks) {
  FtpReplyReader reader;
  std::vector<FtpReply> replies;
  for (const std::string& block : blocks) {
    reader.Feed(block);
    while (auto reply = reader.Next()) replies.push_back(*reply);
  }
  return replies;
}

TEST(FtpReplyReader, SingleAndMultiLineRepliesInAnySplit) {
  // The 211 reply ends only at a line starting "211 "; " 211 …" with a leading blank and "211-…"
  // are inner lines, giving five lines. A bare LF also ends a line, and "200" carries no text.
  const std::string stream =
      "220 ready\r\n"
      "211-Features:\r\n MLSD\r\n 211 not the end: leading blank\r\n211-still going\r\n211 End\r\n"
      "230 ok\n"
      "200\r\n";
  // Whole, byte by byte, and split inside the CR LF.
  const std::vector<std::vector<std::string>> splits = {
      {stream},
      [&] {
        std::vector<std::string> bytes;
        for (const char c : stream) bytes.emplace_back(1, c);
        return bytes;
      }(),
      {stream.substr(0, 10), stream.substr(10, 40), stream.substr(50)},
  };
  for (const auto& blocks : splits) {
    const auto replies = ReadAll(blocks);
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].code, 220);
    EXPECT_EQ(replies[0].Text(), "220 ready");
    EXPECT_EQ(replies[1].code, 211);
    EXPECT_EQ(replies[1].lines.size(), 5u);
    EXPECT_EQ(replies[1].lines[2], " 211 not the end: leading blank");
    EXPECT_EQ(replies[2].code, 230);
    // Kind is the first digit of the code: 230 gives 2.
    EXPECT_EQ(replies[2].Kind(), 2);
    EXPECT_EQ(replies[3].code, 200);
  }
}

TEST(FtpReplyReader, IncompleteAndMalformedLines) {
  FtpReplyReader reader;
  reader.Feed("150-opening\r\n150 half");
  EXPECT_FALSE(reader.Next()); // the last line has no end yet
  reader.Feed(" done\r\n");
  const auto reply = reader.Next();
  ASSERT_TRUE(reply);
  // Text joins the lines with LF, and a line completed across feeds is whole.
  EXPECT_EQ(reply->Text(), "150-opening\n150 half done");

  // A line without a three-digit code followed by a blank or dash still comes out as a reply, with
  // code 0.
  for (const char* line : {"hello\r\n", "22 short\r\n", "2200 no blank\r\n"}) {
    reader.Feed(line);
    const auto bad = reader.Next();
    ASSERT_TRUE(bad) << line;
    EXPECT_EQ(bad->code, 0) << line;
  }
}

TEST(FtpDataAddress, PassiveReplies) {
  struct Case {
    const char* reply;
    std::optional<std::string> host;
    std::uint16_t port;
  };
  // The port is p1 × 256 + p2: 195 × 256 + 80 = 50000, and 4 × 256 + 1 = 1025. Parentheses are
  // optional. A number over 255, only five numbers, port 0 or a code other than 227 give nothing.
  const Case cases[] = {
      {"227 Entering Passive Mode (127,0,0,1,195,80).", "127.0.0.1", 50000},
      {"227 Entering Passive Mode 10,1,2,3,0,21", "10.1.2.3", 21},
      {"227 =192,168,0,1,4,1", "192.168.0.1", 1025},
      {"227 Entering Passive Mode (127,0,0,1,256,1)", std::nullopt, 0},
      {"227 Entering Passive Mode (127,0,0,1,4)", std::nullopt, 0},
      {"227 Entering Passive Mode (127,0,0,1,0,0)", std::nullopt, 0},
      {"500 PASV not understood (1,2,3,4,5,6)", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParsePasvReply(c.reply);
    ASSERT_EQ(parsed.has_value(), c.host.has_value()) << c.reply;
    if (!parsed) continue;
    EXPECT_EQ(parsed->host, *c.host) << c.reply;
    EXPECT_EQ(parsed->port, c.port) << c.reply;
  }
}

TEST(FtpDataAddress, ExtendedPassiveReplies) {
  struct Case {
    const char* reply;
    std::optional<std::uint16_t> port;
  };
  // Any delimiter works as long as it is repeated three times, and the port must be 1 to 65535.
  // Two delimiters, non-digits, missing parentheses or code 227 give nothing.
  const Case cases[] = {
      {"229 Entering Extended Passive Mode (|||6446|)", 6446},
      {"229 Extended (!!!65535!)", 65535},
      {"229 Extended (|||65536|)", std::nullopt},
      {"229 Extended (|||0|)", std::nullopt},
      {"229 Extended (||6446|)", std::nullopt},
      {"229 Extended (|||64a6|)", std::nullopt},
      {"229 Extended |||6446|", std::nullopt},
      {"227 Entering Passive Mode (|||6446|)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseEpsvReply(c.reply), c.port) << c.reply;
}

TEST(FtpDataAddress, ActiveModeArgumentsAndSchemes) {
  // 50000 is split back into 195 and 80.
  EXPECT_EQ(PortArgument("127.0.0.1", 50000), "127,0,0,1,195,80");
  EXPECT_EQ(PortArgument("10.0.0.255", 21), "10,0,0,255,0,21");
  // Only dotted four-part IPv4 with each part from 0 to 255 is accepted.
  for (const char* bad : {"::1", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1..3.4", "1.2.3.4."})
    EXPECT_FALSE(PortArgument(bad, 21)) << bad;
  // The flag selects protocol 1 (IPv4) or 2 (IPv6).
  EXPECT_EQ(EprtArgument("127.0.0.1", false, 6446), "|1|127.0.0.1|6446|");
  EXPECT_EQ(EprtArgument("::1", true, 6446), "|2|::1|6446|");

  EXPECT_EQ(StripScheme("ftp://example.org"), "example.org");
  // The scheme is matched case-insensitively, and only the first prefix is removed.
  EXPECT_EQ(StripScheme("FTPS://a://b"), "a://b");
  EXPECT_EQ(StripScheme("example.org"), "example.org");
}

} // namespace
} // namespace zt
