#pragma once

#include <string>
#include <vector>

namespace zt {
class StageDocument;
}

namespace zt::cli {

// The document as "dump" prints it: one JSON object on standard output.
void PrintDocumentJson(const StageDocument& doc, const std::vector<std::string>& log);

// Each command takes the words after its name and returns the exit code.
int RunDump(const std::vector<std::string>& words);
int RunConvert(const std::vector<std::string>& words);
int RunSjis(const std::vector<std::string>& words);
int RunScript(const std::vector<std::string>& words);
int RunReplace(const std::vector<std::string>& words);
int RunFetch(const std::vector<std::string>& words);
int RunImport(const std::vector<std::string>& words);
int RunUpload(const std::vector<std::string>& words);
int RunPlay(const std::vector<std::string>& words);
int RunCheck(const std::vector<std::string>& words);
#ifdef ZT_CLI_RENDER
int RunRender(const std::vector<std::string>& words);
#endif

} // namespace zt::cli
