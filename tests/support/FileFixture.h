#pragma once
// A folder with header and footer files and a file context around scripted
// dialogs, for reader and writer tests.

#include "formats/FileContext.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace zt::test {

struct FileFixture {
  TempDir folder;
  ScriptedDialogs dialogs;
  FileContext context{dialogs, {}};
  int documentsShown = 0; // completed reads whose document the caller was told to show

  FileFixture() {
    context.documentRead = [this](StageDocument&) { ++documentsShown; };
    folder.Write("header.htm", "<HTML>\r\n<BODY>\r\n");
    folder.Write("footer.htm", "</BODY>\r\n</HTML>\r\n");
    context.settings.htmlDir = folder.dir();
    context.settings.headerFile = folder.file("header.htm");
    context.settings.footerFile = folder.file("footer.htm");
    context.settings.workDir = folder.dir();
  }
};

} // namespace zt::test
