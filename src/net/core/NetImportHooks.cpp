/*
 * Sends the hook's picture fetch through FetchPictureFile, so failures are told the same way.
 */
#include "net/core/NetImportHooks.h"

#include "net/core/NetImport.h"

namespace zt {

bool NetImportHooks::FetchUrlToFile(const std::string& url, const std::string& path) {
  return FetchPictureFile(http_, dialogs_, url, path);
}

} // namespace zt
