// Writes the seed corpus of every fuzz target: small files made by the
// program's own writers (pages of the three types, projects of both versions,
// encrypted projects, ".cmd", bookmark and configuration files, scripts and
// pictures), and the replies of servers as the network clients see them. Usage: zt_fuzz_seeds CORPUS_FOLDER (one subfolder per target).

#include "document/Bookmark.h"
#include "document/Cp932Codec.h"
#include "document/StageDocument.h"
#include "editor/pattern/GifCodec.h"
#include "formats/Cryptogram.h"
#include "formats/HtmlWriter.h"
#include "formats/ProfileFile.h"
#include "formats/ProjectFile.h"
#include "formats/TextFile.h"

#include <QBuffer>
#include <QImage>

#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zt {
namespace {

using Lines = std::vector<std::string>;

// Hands out paths under the corpus root, one subfolder per fuzz target; main makes one for the
// whole run and passes it to every Write function below, which only call the const Write.
class CorpusFolder {
 public:
  explicit CorpusFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // Creates the target's subfolder when missing (create_directories does nothing when it exists,
  // so many seeds for one target are fine), writes the bytes under the given name and returns the
  // full path, so a caller can work on the written file afterwards, as WriteProjects does when it
  // encrypts.
  std::string Write(const std::string& target, const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories(root_ / target);
    const std::string path = (root_ / target / name).string();
    WriteFileAtomically(path, bytes);
    return path;
  }

 private:
  std::filesystem::path root_;
};

// A document of the type with a few cells and bookmarks: its page with the
// empty map rows left out stays small.
StageDocument SparseDocument(StageType type) {
  // ApplyDefaults fills the document, then ClearGrids empties the maps, so only the cells set
  // below are present and most map rows stay empty.
  StageDocument doc;
  doc.ApplyDefaults();
  doc.ClearGrids();
  doc.stageType = type;
  // Each stage gets cells on its bottom row at x = 0, 17, 34, ..., with code 1 + stage + x mod 60:
  // stage 2 at x = 68 gets 1 + 2 + 8 = 11, so the codes start at 1 and differ between stages.
  for (int stage = 0; stage < kStageCount; ++stage) {
    // SetCell writes into the current stage, so the stage is switched before each row and set back
    // to 0 afterwards.
    doc.currentStage = stage;
    for (int x = 0; x < kStageWidth; x += 17)
      doc.SetCell(x, kStageHeight - 1, static_cast<TileCode>(1 + stage + x % 60));
  }
  doc.currentStage = 0;
  // Row 4 of the world map cycles through codes 0 to 20 across its whole width.
  for (int x = 0; x < kWorldWidth; ++x) doc.world.at(x, 4) = static_cast<WorldCode>(x % 21);
  // The header text goes through Sjis, so the pages made from this document carry Japanese text
  // for the kanji conversion seeds.
  doc.headerLines = {"<HTML>", Sjis("<TITLE>ステージ</TITLE>")};
  doc.footerLines = {"</HTML>"};
  return doc;
}

// Used for seed file names; a value outside the three cases gives an empty name.
const char* TypeName(StageType type) {
  switch (type) {
    case StageType::OneStage: return "one-stage";
    case StageType::FourStage: return "four-stage";
    case StageType::MapStage: return "map";
  }
  return "";
}

// The text in another Japanese character code.
std::string Converted(const std::string& sjis, const char* code) {
  // Converts from CP932, the Windows form of Shift JIS; the output buffer of four times the input
  // plus 16 bytes leaves room for longer multibyte forms and escape sequences.
  iconv_t cd = iconv_open(code, "CP932");
  std::string in = sjis;
  std::string out(in.size() * 4 + 16, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft); // back to ASCII at the end
  iconv_close(cd);
  // outLeft is the unused part of the buffer, so this trims it to what iconv wrote.
  out.resize(out.size() - outLeft);
  return out;
}

// A version-2 project: the three four-stage values of version 3 left out.
Lines Version2(Lines lines) {
  // The second line of the project text is set to the version number.
  lines[1] = "2";
  // Counts the lines before the three values, 4 + 4 × kStageHeight; the erase below then removes
  // the lines at offsets 17, 18 and 19 past that point, because the end offset 20 is exclusive.
  const std::size_t afterStages = 4 + 4 * static_cast<std::size_t>(kStageHeight);
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(afterStages + 17),
              lines.begin() + static_cast<std::ptrdiff_t>(afterStages + 20));
  return lines;
}

void WritePages(const CorpusFolder& corpus) {
  // Every page here is written with mapPrint on; the commented copy below adds comment and
  // viewCopyright to the same options.
  PageOptions sparse;
  sparse.mapPrint = true;
  for (const StageType type : {StageType::OneStage, StageType::FourStage, StageType::MapStage}) {
    const std::string page = JoinLinesCrLf(WriteHtml(SparseDocument(type), sparse));
    corpus.Write("page_reader", std::string(TypeName(type)) + ".htm", page);
    // Only the one-stage page is also stored in other encodings: EUC-JP for both the page reader
    // and the kanji conversion, ISO-2022-JP for the kanji conversion only.
    if (type == StageType::OneStage) {
      corpus.Write("kanji_conversion", "page-sjis.htm", page);
      corpus.Write("page_reader", "page-euc.htm", Converted(page, "EUC-JP"));
      corpus.Write("kanji_conversion", "page-euc.htm", Converted(page, "EUC-JP"));
      corpus.Write("kanji_conversion", "page-jis.htm", Converted(page, "ISO-2022-JP"));
    }
  }
  PageOptions commented = sparse;
  commented.comment = true;
  commented.viewCopyright = true;
  corpus.Write("page_reader", "map-commented.htm",
               JoinLinesCrLf(WriteHtml(SparseDocument(StageType::MapStage), commented)));
  // Mixes full-width and half-width katakana and ends in ソ followed by a backslash; in Shift JIS
  // the second byte of ソ is the backslash byte.
  corpus.Write("kanji_conversion", "words-sjis.txt", Sjis("ステージ１の敵キャラ：ｶﾀｶﾅ 表示 ソ\\"));
}

void WriteProjects(const CorpusFolder& corpus) {
  for (const StageType type : {StageType::OneStage, StageType::FourStage, StageType::MapStage}) {
    const std::string name = TypeName(type);
    // Each type's project goes to project_reader, and the same bytes go to encrypted_project,
    // where they are encrypted in place.
    const Lines lines = ProjectLines(SparseDocument(type));
    corpus.Write("project_reader", name + ".zpp", JoinLinesCrLf(lines));
    // Only the four-stage project gets a version-2 copy, because Version2 removes the values that
    // only four-stage projects have.
    if (type == StageType::FourStage) corpus.Write("project_reader", name + "-v2.zpp", JoinLinesCrLf(Version2(lines)));
    const std::string path = corpus.Write("encrypted_project", name + ".zpp", JoinLinesCrLf(lines));
    // The file is written in plain text first and then encrypted where it lies with the key
    // "secret"; a failure is reported on stderr and the run goes on.
    if (!EncryptFile(path, "secret", false)) std::fprintf(stderr, "could not encrypt %s\n", path.c_str());
  }
}

void WriteSettingFiles(const CorpusFolder& corpus) {
  // The .cmd seed has stage type 0 and three map rows: 60 dots, a shorter row of 22 characters,
  // and 59 letters ending in another letter.
  ProfileFile cmd;
  cmd.Write("stage", "stage_type", "0");
  cmd.Write("stage1", "map0-00", std::string(60, '.'));
  cmd.Write("stage1", "map0-29", "aaaaaaaaaaAbbbbb....12");
  cmd.Write("stage1", "map2-29", std::string(59, 'a') + "Z");
  corpus.Write("cmd_reader", "stage.cmd", cmd.Text());

  Lines bookmarks;
  // Three bookmarks, one with a Japanese name and one with an empty name, each turned into its
  // line by ToLine.
  for (const Bookmark& b : {Bookmark{Sjis("入口"), 0, 0, 0}, Bookmark{"boss", 170, 20, 3}, Bookmark{"", 5, 29, 1}})
    bookmarks.push_back(b.ToLine());
  corpus.Write("bookmark_file", "stage.sri", JoinLinesCrLf(bookmarks));

  ProfileFile config;
  config.Write("window", "window_width", "840");
  config.Write("window", "theme", "Default");
  config.Write("map", "siori", "1");
  config.Write("file", "html_dir", Sjis("/home/user/ゲーム/html/"));
  config.Write("recent", "file0", Sjis("/home/user/ステージ.zpp"));
  config.Write("ftp", "port", "21");
  corpus.Write("profile_file", "zarnotool.ini", config.Text());
}

void WriteScripts(const CorpusFolder& corpus) {
  // The four scripts cover loops with map calls, the statement forms (continue, break, exit and a
  // line after exit), a recursive function with host calls, and errors: a type mismatch and an
  // unclosed call. ScriptFuzz.cpp defines FUZZ before each run, so there the InputBox branch of
  // IsDefine('FUZZ') is taken.
  const std::pair<const char*, const char*> scripts[] = {
      {"floor.ppa", "var x: integer;\nbegin\n  for x := 0 to 179 do\n    SetMapValue(x, 29, stage1, 'a');\n"
                    "  SetMapValue(2, 28, stage1, 'A');\n  ShowMessage('床: ' + GetMapValue(0, 29, stage1))\nend\n"},
      {"statements.ppa", "var i, n: integer; s: string; r: real;\nbegin\n  n := 0; s := '';\n"
                         "  while n < 5 do begin n := n + 1; if n = 3 then continue; s := s + IntToStr(n) end;\n"
                         "  repeat n := n - 2 until n < 0;\n  for i := 10 downto 1 do if i mod 4 = 0 then break;\n"
                         "  r := 1.5 * n / 3; Print(s + FloatToStr(r)); exit; Print('never')\nend\n"},
      {"routines.ppa",
       "function Fact(n: integer): integer;\nbegin if n <= 1 then Result := 1 else Result := n * Fact(n - 1) end;\n"
       "procedure Say(t: string);\nbegin ShowMessage(t) end;\n"
       "var k: integer;\nbegin k := Fact(6); Say(IntToStr(k)); Say(Copy('abcdef', 2, 3) + UpperCase('x'));\n"
       "  if IsDefine('FUZZ') then Say(InputBox('題', '入力', '既定'));\n"
       "  Pause; ProcessMessages; Sleep(10); SetScrollPosition(3, 4); Display\nend\n"},
      {"errors.ppa", "var x: integer;\nbegin\n  x := 'text' + 1;\n  nothing(x\nend\n"},
  };
  // Each script goes through Sjis because the scripts contain Japanese text.
  for (const auto& [name, text] : scripts) corpus.Write("script", name, Sjis(text));
}

std::string PictureBytes(const QImage& image, const char* format) {
  // The QBuffer writes into bytes while the image is saved, and those bytes are returned as a
  // std::string.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

QImage SmallPicture(int width, int height, int colours) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Pixels take colour indices in reading order modulo colours; index 1 becomes the colour
      // (37, 91, 13).
      const int c = (x + y * width) % colours;
      image.setPixel(x, y, qRgb((c * 37) % 256, (c * 91) % 256, (c * 13) % 256));
    }
  return image;
}

void WritePictures(const CorpusFolder& corpus) {
  // A 12×7 picture with 5 colours and a 20×20 one with 300 colour indices, so the GIF encoder gets
  // both a small and a large set of colours.
  const QImage few = SmallPicture(12, 7, 5);
  const QImage many = SmallPicture(20, 20, 300);
  corpus.Write("gif_decoder", "few-colours.gif", EncodeGifBytes(few, qRgb(0, 0, 0)));
  corpus.Write("gif_decoder", "many-colours.gif", EncodeGifBytes(many, qRgb(255, 0, 255)));
  corpus.Write("bmp_decoder", "rgb.bmp", PictureBytes(few, "BMP"));
  // The same small picture is also saved as 8-bit indexed and 1-bit mono BMP, so the decoder sees
  // palette forms as well as plain RGB.
  corpus.Write("bmp_decoder", "indexed.bmp", PictureBytes(few.convertToFormat(QImage::Format_Indexed8), "BMP"));
  corpus.Write("bmp_decoder", "mono.bmp", PictureBytes(few.convertToFormat(QImage::Format_Mono), "BMP"));
}

// What servers send, as the network clients receive it (the first byte of an
// HTTP or FTP seed chooses the block size the fuzz target splits it into).
void WriteServerTexts(const CorpusFolder& corpus) {
  corpus.Write("http_response", "ok.txt", "\x10HTTP/1.0 200 OK\r\nContent-Length: 5\r\nServer: x\r\n\r\nhello");
  // Content-Length says 99 but only 3 body bytes follow: a reply cut short.
  corpus.Write("http_response", "short.txt", "\x3fHTTP/1.1 200 OK\r\ncontent-length: 99\r\n\r\ncut");
  corpus.Write("http_response", "not-found.txt", "\x05HTTP/1.0 404 Not Found\r\n\r\n<html>none</html>");
  // The 220 greeting spans three lines (a dash after the code continues the reply), and the 227
  // reply's last two numbers give the port 200 × 256 + 10 = 51210.
  corpus.Write("ftp_reply", "login.txt",
               "\x07"
               "220-Welcome\r\n220-second line\r\n220 ready\r\n331 Password required\r\n230 Logged in\r\n"
               "227 Entering Passive Mode (127,0,0,1,200,10)\r\n150 Opening\r\n226 Done\r\n550 No such file\r\n");
  // Three listing styles: Unix ls lines including a symbolic link, DOS-style lines, and MLSD
  // facts.
  corpus.Write("ftp_listing", "unix.txt",
               "total 12\r\ndrwxr-xr-x   2 owner group      4096 Dec 31  2019 pictures\r\n"
               "-rw-r--r--   1 owner group     51234 Jan  5 10:15 game.htm\r\n"
               "lrwxrwxrwx   1 owner group         4 Jan  5 10:15 link -> game.htm\r\n");
  corpus.Write(
      "ftp_listing", "dos.txt",
      "01-31-20  09:15PM       <DIR>          old stuff\r\n02-01-20  10:00AM                 1234 title.gif\r\n");
  corpus.Write("ftp_listing", "mlsd.txt",
               "type=cdir;perm=el; /www\r\ntype=pdir;perm=el; /\r\n"
               "type=file;size=1024;modify=20200101120000; title.gif\r\ntype=dir;modify=20200101120000; img\r\n");
  corpus.Write("version_file", "version.txt",
               "The Newest\r\n2.60\r\nhttp://example.invalid/dl.zip\r\nVersion Info\r\n2.60\r\nfaster\r\n"
               "Info\r\nk1\r\nv1\r\nk2\r\nv2\r\nEnd\r\n");
}

} // namespace
} // namespace zt

int main(int argc, char** argv) {
  // Exit code 2 for a wrong argument count.
  if (argc != 2) {
    std::fprintf(stderr, "usage: zt_fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const zt::CorpusFolder corpus(argv[1]);
  // Each target subfolder is filled by exactly one of these calls, so their order does not matter.
  zt::WritePages(corpus);
  zt::WriteProjects(corpus);
  zt::WriteSettingFiles(corpus);
  zt::WriteScripts(corpus);
  zt::WritePictures(corpus);
  zt::WriteServerTexts(corpus);
  return 0;
}
