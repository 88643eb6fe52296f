/*
 * Turns a stage document into the lines of a project file and reads such lines back into it, and
 * also reads .cmd profile files and bookmark files. ProjectLines fixes the order: marker, version,
 * type label and number, world rows and map values for map stages, hexadecimal stage rows,
 * four-stage values, common values, then header lines, "<split>", footer lines, "<split>".
 * ReadProjectBytes takes the same order through LineCursor, first decrypting when the opening line
 * does not start with "#File", so the two must change together. WriteProject joins the lines with
 * CRLF, encrypts them when asked, and commits the project and its bookmark file together through
 * AtomicSave.
 */
#include "formats/ProjectFile.h"

#include "document/Cp932Codec.h"
#include "document/IntegerText.h"
#include "document/ParameterCatalogue.h"
#include "document/ShiftJisText.h"
#include "document/StageDocument.h"
#include "formats/AtomicSave.h"
#include "formats/Cryptogram.h"
#include "formats/DocumentFile.h"
#include "formats/FileError.h"
#include "formats/HeaderFooter.h"
#include "formats/LineBreakEscapes.h"
#include "formats/PathText.h"
#include "formats/ProfileFile.h"
#include "formats/TextFile.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace zt {
namespace {

using P = ParamId;

constexpr const char* kSplit = "<split>";
constexpr const char* kHexDigits = "0123456789ABCDEF";

// The four-stage values in project order (the last three from version 3 on).
constexpr std::array kFourStageProjectOrder{
    P::backcolor_red_s,  P::backcolor_green_s, P::backcolor_blue_s,  P::backcolor_red_t,  P::backcolor_green_t,
    P::backcolor_blue_t, P::backcolor_red_f,   P::backcolor_green_f, P::backcolor_blue_f, P::scroll_mode_s,
    P::scroll_mode_t,    P::scroll_mode_f,     P::stage_max,         P::stage_kaishi,     P::jibun_left_shoki,
    P::score_1up_1,      P::score_1up_2,       P::kaishi_red,        P::kaishi_green,     P::kaishi_blue,
};
// Version 2 files stop after score_1up_2; kaishi_red, kaishi_green and kaishi_blue are then not
// read and keep whatever the document already held.
constexpr std::size_t kVersion2FourStageValues = 17;

const char* TypeLabel(StageType type) {
  switch (type) {
    case StageType::OneStage: return "#1ステージ";
    case StageType::FourStage: return "#4ステージ";
    case StageType::MapStage: return "#地図版";
  }
  return "";
}

void AppendHex(std::string& line, std::uint8_t code) {
  // High nibble first, so 0x3C is written as "3C".
  line += kHexDigits[code >> 4];
  line += kHexDigits[code & 0x0F];
}

std::string ValueLine(const StageDocument& doc, ParamId id) {
  // Text values are escaped so that a line break inside them cannot become an extra file line,
  // which would shift every value read after it.
  return Parameter(id).kind == ParamKind::Text ? EscapeLineBreaks(doc.Text(id)) : std::to_string(doc.Int(id));
}

// Reads the lines of a project file in order, failing clearly at its end.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}

  const std::string& Next() {
    if (next_ >= lines_.size())
      throw FileError("ファイルが途中で終わっています (" + std::to_string(next_ + 1) + "行目がありません)");
    return lines_[next_++];
  }
  std::int32_t NextInt() {
    const std::string& line = Next();
    const auto value = ParseInteger(line);
    if (!value) {
      // A bad number on the very last line is reported as a cut file, since a complete file always
      // has header and footer lines after the values.
      if (remaining() == 0) FailCut();
      throw FileError(NotAnIntegerMessage(line));
    }
    return *value;
  }
  // A line of hexadecimal cells, two digits for each of `cells`.
  const std::string& NextRow(std::size_t cells) {
    const std::string& line = Next();
    // A short row anywhere else is passed on and fails in HexCell on its first missing cell.
    if (line.size() < 2 * cells && remaining() == 0) FailCut();
    return line;
  }
  std::size_t remaining() const { return lines_.size() - next_; }

 private:
  // A value or row on the last line of the file (a complete file goes on to
  // the header and footer lines) that is not whole: the file was cut there.
  [[noreturn]] void FailCut() const {
    throw FileError("ファイルが途中で終わっています (" + std::to_string(next_) + "行目が途中で切れています)");
  }

  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// Cell x of a hexadecimal row: the two digits at 2x.
std::uint8_t HexCell(const std::string& line, std::size_t x) {
  // std::min keeps substr from throwing past the end; a cell that is partly or wholly missing
  // gives fewer than two digits and fails the size check, e.g. line "3C4" at x = 1 gives "4".
  const std::string digits = line.substr(std::min(line.size(), 2 * x), 2);
  const auto value = ParseInteger("$" + digits);
  if (!value || digits.size() != 2) throw FileError(NotAnIntegerMessage("$" + digits));
  return static_cast<std::uint8_t>(*value);
}

void ReadValue(LineCursor& in, StageDocument& doc, ParamId id) {
  if (Parameter(id).kind == ParamKind::Text) doc.SetText(id, UnescapeLineBreaks(in.Next()));
  else doc.SetInt(id, in.NextInt());
}

void ReadStage(LineCursor& in, StageDocument& doc, int stage) {
  // SetCell is given no stage, so currentStage is set before the rows to choose where the cells
  // go.
  doc.currentStage = stage;
  for (int y = 0; y < kStageHeight; ++y) {
    const std::string& line = in.NextRow(kStageWidth);
    for (int x = 0; x < kStageWidth; ++x) doc.SetCell(x, y, HexCell(line, static_cast<std::size_t>(x)));
  }
}

// Header lines up to the first "<split>", footer lines up to the next one
// (or up to the last line of the file, which is then not taken).
void ReadHeaderFooter(const std::vector<std::string>& lines, std::size_t start, StageDocument& doc) {
  std::size_t i = start;
  doc.headerLines.clear();
  for (;; ++i) {
    // Running out of lines before any "<split>" means the header has no end.
    if (i >= lines.size()) throw FileError("ファイルのヘッダの終わり(<split>)が見つかりません");
    if (lines[i] == kSplit) break;
    doc.headerLines.push_back(lines[i]);
  }
  doc.footerLines.clear();
  // The last line is never taken: with footer lines "f1", "f2" and no closing "<split>", only "f1"
  // is kept.
  for (++i; i + 1 < lines.size() && lines[i] != kSplit; ++i) doc.footerLines.push_back(lines[i]);
}

StageType CheckedType(std::int32_t number) {
  // Only 0, 1 and 2 are accepted before the cast.
  if (number < 0 || number > 2) throw FileError("ステージタイプが正しくありません (" + std::to_string(number) + ")");
  return static_cast<StageType>(number);
}

// The encrypted branch: decrypts the bytes in memory (no plain copy ever
// reaches the disk) and returns their lines, or nullopt when the read ends here.
std::optional<std::vector<std::string>> DecryptedLines(std::string_view bytes, const std::string& path,
                                                       FileContext& context) {
  // Neither the "#File" marker nor the encryption header is present, so the bytes are not a
  // project at all.
  if (!HasCryptHeader(bytes)) throw FileError("プロジェクトファイルではありません: " + path);
  const std::optional<std::string> password = context.dialogs.AskPassword();
  // A cancelled password prompt ends the read quietly.
  if (!password) return std::nullopt;
  // With the header in place only a wrong (or empty) password fails.
  const DecryptedBytes decrypted = DecryptBytes(bytes, *password);
  if (decrypted.result != kDecrypted) {
    context.dialogs.Notify("パスワードが違います");
    return std::nullopt;
  }
  return SplitLines(decrypted.plain);
}

} // namespace

std::vector<std::string> ProjectLines(const StageDocument& doc) {
  // The type is written twice: a Shift JIS label for people reading the file and the number the
  // reader uses.
  std::vector<std::string> lines = {"#File Version", std::to_string(kProjectVersion), Sjis(TypeLabel(doc.stageType)),
                                    std::to_string(static_cast<int>(doc.stageType))};
  const bool map = doc.stageType == StageType::MapStage;
  if (map) {
    for (int y = 0; y < kWorldHeight; ++y) {
      std::string line;
      for (int x = 0; x < kWorldWidth; ++x) AppendHex(line, doc.world.at(x, y));
      lines.push_back(std::move(line));
    }
    for (const ParamId id : MapGroupOrder()) lines.push_back(ValueLine(doc, id));
  }
  // StagesInFiles sets how many stage grids follow; the reader takes one for a one-stage file and
  // kStageCount otherwise, so the two counts must agree.
  for (int stage = 0; stage < StagesInFiles(doc.stageType); ++stage) {
    for (int y = 0; y < kStageHeight; ++y) {
      std::string line;
      line.reserve(2 * kStageWidth);
      for (int x = 0; x < kStageWidth; ++x) AppendHex(line, doc.stages[static_cast<std::size_t>(stage)].at(x, y));
      lines.push_back(std::move(line));
    }
  }
  if (doc.stageType != StageType::OneStage)
    for (const ParamId id : kFourStageProjectOrder) lines.push_back(ValueLine(doc, id));
  for (const ParamId id : CommonGroupOrder()) {
    // The map file name is only written for map stages, and the reader skips it under the same
    // test; changing one side alone shifts every later value.
    if (id == P::filename_chizu && !map) continue;
    lines.push_back(ValueLine(doc, id));
  }
  lines.insert(lines.end(), doc.headerLines.begin(), doc.headerLines.end());
  // Each section ends with "<split>"; the second one keeps ReadHeaderFooter from dropping the last
  // footer line.
  lines.push_back(kSplit);
  lines.insert(lines.end(), doc.footerLines.begin(), doc.footerLines.end());
  lines.push_back(kSplit);
  return lines;
}

std::optional<std::string> WriteProject(const StageDocument& doc, const std::string& chosenPath,
                                        const ProjectWriteOptions& options, FileContext& context) {
  std::string path = chosenPath;
  // With the all-files filter a name without an extension gets ".cmd" and is then refused on the
  // next test.
  if (ExtractFileExt(path).empty()) path += options.allFilesFilter ? ".cmd" : ".zpp";
  // Compared in lower case, so ".CMD" is refused as well.
  if (ToLowerAscii(ExtractFileExt(path)) == ".cmd") {
    context.dialogs.Notify("「.cmd」形式では保存できません。拡張子を「.zpp」にしてください。");
    return std::nullopt;
  }
  if (options.encrypt) {
    if (const auto problem = PasswordProblem(options.password)) {
      context.dialogs.Notify(*problem);
      return std::nullopt;
    }
  }
  // Encrypted in memory, so no plain copy ever reaches the disk; the project
  // and its bookmark file replace the old ones only when both are written.
  std::string bytes = JoinLinesCrLf(ProjectLines(doc));
  // The current time is stamped into the encrypted bytes in DOS form.
  if (options.encrypt) bytes = EncryptBytes(bytes, options.password, DosTimeFromUnix(std::time(nullptr)));
  AtomicSave save;
  save.Add(path, bytes);
  // The bookmark file is only written when the setting is on and there is at least one bookmark.
  if (context.settings.bookmarksWithProjects && !doc.bookmarks.empty())
    save.Add(ChangeFileExt(path, ".sri"), JoinLinesCrLf(doc.bookmarks));
  save.Commit();
  return path;
}

ReadOutcome ReadProject(StageDocument& doc, const std::string& path, FileContext& context) {
  if (path.empty()) return ReadOutcome::Stopped;
  return ReadProjectBytes(doc, ReadDocumentBytes(path), path, context);
}

ReadOutcome ReadProjectBytes(StageDocument& doc, std::string_view bytes, const std::string& path,
                             FileContext& context) {
  Dialogs& dialogs = context.dialogs;

  std::vector<std::string> lines = SplitLines(bytes);
  // A throwaway cursor reads the first line; an empty file throws FileError here instead of trying
  // decryption, and compare copes with lines shorter than five characters.
  if (LineCursor(lines).Next().compare(0, 5, "#File") != 0) {
    auto decrypted = DecryptedLines(bytes, path, context);
    if (!decrypted) return ReadOutcome::Stopped;
    lines = std::move(*decrypted);
  }

  LineCursor in(lines);
  // The marker line, already checked above.
  in.Next();
  const std::int32_t version = in.NextInt();
  if (version < 2) {
    dialogs.Notify("ファイルのバージョンが2未満です。");
    return ReadOutcome::Stopped;
  }
  // A newer version is only logged and then read with the current layout.
  if (version > kProjectVersion)
    dialogs.Log("ファイルのバージョン(" + std::to_string(version) +
                ")はこのプログラムより新しいため、正しく読めない部分があるかもしれません。");
  in.Next(); // the type as text, for people reading the file
  const StageType type = CheckedType(in.NextInt());
  doc.stageType = type;

  if (type == StageType::MapStage) {
    for (int y = 0; y < kWorldHeight; ++y) {
      const std::string& line = in.NextRow(kWorldWidth);
      for (int x = 0; x < kWorldWidth; ++x) doc.world.at(x, y) = HexCell(line, static_cast<std::size_t>(x));
    }
    for (const ParamId id : MapGroupOrder()) ReadValue(in, doc, id);
  }
  // Reading the other stages moves currentStage through each of them, so the value from before the
  // read is put back afterwards.
  const int savedStage = doc.currentStage;
  ReadStage(in, doc, 0);
  if (type != StageType::OneStage) {
    for (int stage = 1; stage < kStageCount; ++stage) ReadStage(in, doc, stage);
    // Version 3 on holds all values of kFourStageProjectOrder, version 2 only the first
    // kVersion2FourStageValues.
    const std::size_t values = version >= 3 ? kFourStageProjectOrder.size() : kVersion2FourStageValues;
    for (std::size_t i = 0; i < values; ++i) ReadValue(in, doc, kFourStageProjectOrder[i]);
    doc.currentStage = savedStage;
  }
  for (const ParamId id : CommonGroupOrder()) {
    if (id == P::filename_chizu && type != StageType::MapStage) continue;
    ReadValue(in, doc, id);
  }

  // At least the header's "<split>" and one more line must remain; otherwise the header and footer
  // come from the settings, e.g. for a file that ends right after the common values.
  if (in.remaining() >= 2) ReadHeaderFooter(lines, lines.size() - in.remaining(), doc);
  else LoadHeaderFooter(doc, context.settings);

  doc.documentName = path;
  dialogs.SetStatus("ファイル読み込み完了");
  dialogs.SetStatus("ファイル開放");
  // loaded is set between the status messages, so it is already true when the later ones are
  // shown.
  doc.loaded = true;
  dialogs.SetStatus("データ設定");
  dialogs.SetStatus("マップ描画");
  dialogs.SetStatus("画面更新");
  dialogs.SetStatus("読み込み完了");

  const std::string bookmarkFile = ChangeFileExt(path, ".sri");
  // Bookmarks are only replaced when the setting is on and the .sri file exists; otherwise the
  // document keeps the ones it had.
  if (context.settings.bookmarksWithProjects && FileExists(bookmarkFile))
    doc.bookmarks = ReadBookmarkFile(bookmarkFile);
  dialogs.Log("opened : " + doc.documentName);
  return ReadOutcome::Completed;
}

ReadOutcome ReadCmd(StageDocument& doc, const std::string& path) { return ReadCmdBytes(doc, ReadDocumentBytes(path)); }

ReadOutcome ReadCmdBytes(StageDocument& doc, std::string_view bytes) {
  const ProfileFile file = ProfileFile::FromText(bytes);
  const auto typeText = file.Read("stage", "stage_type");
  // A missing stage_type means type 0, and so does text that does not parse, through value_or
  // below.
  const auto typeNumber = typeText ? ParseInteger(*typeText) : std::optional<std::int32_t>(0);
  doc.stageType = CheckedType(typeNumber.value_or(0));
  for (int part = 0; part < 3; ++part) {
    for (int row = 0; row < kStageHeight; ++row) {
      char key[16];
      // Keys run from "map0-00" upward; part 1, row 5 gives "map1-05".
      std::snprintf(key, sizeof key, "map%d-%02d", part, row);
      // A missing row key gives empty text, which is passed to TileCodeAt like any other row.
      const std::string text = file.Read("stage1", key).value_or("");
      // Each part holds 60 columns, so the three parts fill columns 0 to 179 of each row.
      for (int i = 0; i < 60; ++i) doc.SetCell(part * 60 + i, row, TileCodeAt(text, static_cast<std::size_t>(i)));
    }
  }
  doc.loaded = true;
  return ReadOutcome::Completed;
}

std::vector<std::string> ReadBookmarkFile(const std::string& path) { return ReadDocumentLines(path); }

void WriteBookmarkFile(const std::string& path, const std::vector<std::string>& lines) { WriteTextLines(path, lines); }

} // namespace zt
