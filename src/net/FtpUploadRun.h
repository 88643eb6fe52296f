#pragma once
// The upload run of the FTP window and the upload command: the page of the
// document written as "tmp.htm" and sent under the chosen name, then the
// companion files. The caller binds the client's progress events.

#include "document/StageDocument.h"
#include "formats/HtmlWriter.h"
#include "net/core/FtpUploadList.h"

#include <string>
#include <vector>

namespace zt {

class FtpClient;

struct FtpUploadRequest {
  PageOptions page;
  std::vector<UploadChoice> choices;
  std::string htmlDir;  // ends in "/"
  std::string workDir;  // where "tmp.htm" is written; ends in "/"
  std::string pageName; // the page's remote name
};

// Throws FtpError: the failure of the file that could not be sent, with
// that file and the files already sent named in its detail. "tmp.htm" stays
// when the page itself failed.
void RunFtpUpload(FtpClient& client, const StageDocument& doc, const FtpUploadRequest& request);

} // namespace zt
