// The upload run when a file cannot be sent: the failure names that file and
// the files that went before it.

#include "FtpServerProcess.h"

#include "net/FtpClient.h"
#include "net/FtpUploadRun.h"
#include "net/core/FtpError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::FtpServerProcess;
using test::TempDir;

TEST(FtpUploadRun, AFailedFileIsNamedWithTheFilesAlreadySent) {
  struct Case {
    const char* scenario;
    const char* failed; // the file named as not sent
    const char* sent;   // the files named as sent
    bool pageFileStays; // "tmp.htm" is kept when the page itself failed
  };
  const Case cases[] = {
      {"stor-fails", "index.html", "なし", true},
      {"second-stor-fails", "t.gif", "index.html", false},
  };
  for (const Case& c : cases) {
    TempDir html, work;
    html.Write("t.gif", "GIF89a");
    StageDocument doc;
    doc.ApplyDefaults();
    doc.SetText(ParamId::filename_title, "t.gif");
    FtpServerProcess server("scripted_ftp_server.py", {c.scenario});
    FtpClient client;
    client.Open();
    client.address = "127.0.0.1";
    client.port = server.port();
    client.SetConnected(true);
    FtpUploadRequest request{{}, CompanionFiles(doc), html.dir(), work.dir(), "index.html"};
    try {
      RunFtpUpload(client, doc, request);
      ADD_FAILURE() << c.scenario << ": the run did not fail";
    } catch (const FtpError& e) {
      EXPECT_STREQ(e.what(), kFtpUploadFailed) << c.scenario;
      EXPECT_NE(e.detail().find("552 Quota exceeded."), std::string::npos) << e.detail();
      EXPECT_NE(e.detail().find(std::string("送信できなかったファイル: ") + c.failed), std::string::npos) << e.detail();
      EXPECT_NE(e.detail().find(std::string("送信済みのファイル: ") + c.sent), std::string::npos) << e.detail();
    }
    EXPECT_EQ(work.Exists("tmp.htm"), c.pageFileStays) << c.scenario;
  }
}

} // namespace
} // namespace zt
