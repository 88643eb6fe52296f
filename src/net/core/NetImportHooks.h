#pragma once
// Editor hooks of a headless net import: nothing but the picture fetch.

#include "formats/Dialogs.h"
#include "formats/EditorHooks.h"
#include "net/core/HttpFetcher.h"

namespace zt {

class NetImportHooks : public EditorHooks {
 public:
  NetImportHooks(HttpFetcher& http, Dialogs& dialogs) : http_(http), dialogs_(dialogs) {}

  bool FetchUrlToFile(const std::string& url, const std::string& path) override;

 private:
  HttpFetcher& http_;
  Dialogs& dialogs_;
};

} // namespace zt
