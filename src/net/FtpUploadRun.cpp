/*
 * Writes the document's page to tmp.htm in the work directory, then uploads the steps from
 * UploadSteps in order and records each remote name that was sent. On an FtpError it rethrows with
 * the failed file and the files already sent added to the detail. The temporary page is removed
 * once the first step has been sent.
 */
#include "net/FtpUploadRun.h"

#include "formats/TextFile.h"
#include "net/FtpClient.h"
#include "net/core/FtpError.h"

#include <cstdio>

namespace zt {

void RunFtpUpload(FtpClient& client, const StageDocument& doc, const FtpUploadRequest& request) {
  const std::string pagePath = request.workDir + "tmp.htm";
  WriteTextLines(pagePath, WriteHtml(doc, request.page));
  const auto steps = UploadSteps(doc, request.choices, request.htmlDir, pagePath, request.pageName);
  std::vector<std::string> sent;
  for (const UploadStep& step : steps) {
    try {
      client.Upload(step.localPath, step.remoteName);
    } catch (const FtpError& e) {
      std::string detail = e.detail();
      detail += (detail.empty() ? "" : "\n") + std::string("送信できなかったファイル: ") + step.remoteName;
      std::string done;
      // Sent names a and b give "a, b"; with none sent, the "none" wording is used.
      for (const std::string& name : sent) done += (done.empty() ? "" : ", ") + name;
      detail += "\n送信済みのファイル: " + (done.empty() ? std::string("なし") : done);
      throw FtpError(e.what(), detail);
    }
    sent.push_back(step.remoteName);
    if (&step == &steps.front()) std::remove(pagePath.c_str());
  }
}

} // namespace zt
