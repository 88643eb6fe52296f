/*
 * Reads and writes a command-line document by file extension and turns file errors and stopped
 * reads into CliFailure messages. Each CliDocument creates its own temporary working folder when
 * constructed, stores it in the context settings with the header and footer files, and removes it
 * in its destructor. Open sets the page folder to the file's folder before reading. When a read
 * does not complete, Open reports a missing password first, and otherwise the latest notice.
 */
#include "app/cli/CliDocument.h"

#include "app/cli/CliArguments.h"

#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "formats/HtmlReader.h"
#include "formats/PathText.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace zt::cli {
namespace {

std::string MakeWorkDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarnotool-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so the string's buffer must be writable, and
  // the call creates the folder as well.
  if (!::mkdtemp(pattern.data())) throw CliFailure("cannot create a working folder");
  return pattern + "/";
}

std::optional<std::string> ToShiftJis(const std::optional<std::string>& utf8) {
  // The password is converted to Shift-JIS because CliDialogs keeps it in that encoding. An absent
  // password stays absent, so AskPassword can mark it missing.
  if (!utf8) return std::nullopt;
  return Sjis(*utf8);
}

} // namespace

void CheckOutput(const std::string& path, const WriteSettings& settings) {
  // The ".cmd" test runs first, so a ".cmd" output is a CliFailure even when --encrypt is also
  // given.
  if (ToLowerAscii(ExtractFileExt(path)) == ".cmd")
    throw CliFailure("「.cmd」形式では保存できません。拡張子を「.zpp」にしてください。");
  if (settings.encryptPassword && !IsProjectPath(path))
    throw UsageError("--encrypt needs a project output (.zpp): a game page is never encrypted");
}

CliDocument::CliDocument(const ReadSettings& settings)
    : dialogs_(ToShiftJis(settings.password)), context_{dialogs_, {}}, workDir_(MakeWorkDir()) {
  context_.settings.headerFile = settings.headerFile;
  context_.settings.footerFile = settings.footerFile;
  context_.settings.workDir = workDir_;
}

CliDocument::~CliDocument() {
  std::error_code ignored;
  // The error_code overload is used so that a failed removal cannot throw out of a destructor.
  std::filesystem::remove_all(workDir_, ignored);
}

void CliDocument::Open(const std::string& path) {
  context_.settings.htmlDir = ExtractFileDir(path);
  ReadOutcome outcome;
  try {
    if (IsProjectPath(path)) outcome = ReadProject(doc, path, context_);
    else if (ToLowerAscii(ExtractFileExt(path)) == ".cmd") outcome = ReadCmd(doc, path);
    else outcome = ReadHtml(doc, path, context_, {false});
  } catch (const FileError& e) {
    throw CliFailure(e.what());
  }
  if (outcome == ReadOutcome::Completed) {
    // The read went on past its errors, as "continue" answers; say so, as
    // otherwise only the log would know.
    if (dialogs_.errorCount() > 0)
      std::cerr << path << ": " << dialogs_.errorCount() << " error(s) while reading; the read went on\n";
    return;
  }
  // A missing password explains the stop better than any notice, so it is checked first.
  if (dialogs_.passwordMissing()) throw CliFailure(path + " is encrypted: give its password with --password");
  throw CliFailure(dialogs_.notices().empty() ? "the read stopped" : dialogs_.notices().back());
}

void CliDocument::Save(const std::string& path, const WriteSettings& settings) {
  try {
    if (IsProjectPath(path)) {
      ProjectWriteOptions options;
      options.encrypt = settings.encryptPassword.has_value();
      // When not encrypting, the password is an empty string and options.encrypt is false.
      options.password = Sjis(settings.encryptPassword.value_or(""));
      const auto written = WriteProject(doc, path, options, context_);
      // The latest notice is taken as the reason the write was refused.
      if (!written) throw CliFailure(dialogs_.notices().back());
    } else {
      WriteTextLines(path, WriteHtml(doc, settings.page));
    }
  } catch (const FileError& e) {
    throw CliFailure(e.what());
  }
}

} // namespace zt::cli
