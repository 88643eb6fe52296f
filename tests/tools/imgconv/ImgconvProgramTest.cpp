// The built imgconv program, run as a separate process on pictures the test
// makes.

#include "ConverterPictures.h"
#include "editor/pattern/PictureTestKit.h"
#include "support/ShellCommand.h"
#include "tools/imgconv/GifConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace zt::imgconv {
namespace {

// err holds standard output as well as standard error, because the command redirects 2>&1.
struct ProgramRun {
  int exitCode;
  std::string err;
};

using test::ShellQuote;

// Runs imgconv in `folder` with the given words, never with a display, and
// collects its exit code and standard error.
ProgramRun RunImgconv(const test::TempDir& folder, const std::vector<std::string>& words) {
  // The cd lets relative file names resolve inside the folder. Unsetting the display variables and
  // choosing the offscreen platform lets the program run without a display. Leak detection is
  // switched off for it. ZT_IMGCONV gives the program's path.
  std::string command = "cd " + ShellQuote(folder.dir()) + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                        "ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen " + ZT_IMGCONV;
  // Every word is shell-quoted, so spaces and quotes in it reach the program unchanged.
  for (const std::string& word : words) command += " " + ShellQuote(word);
  command += " 2>&1";
  ProgramRun run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.err.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  // A process that did not exit normally, for example one ended by a signal, reports -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ImgconvProgram : public ::testing::Test {
 protected:
  test::TempDir folder;
};

TEST_F(ImgconvProgram, ConvertsWithAndWithoutTransparentColour) {
  QImage picture = test::ColourfulPicture(17, 23, 300);
  // Pixel 0, 0 becomes 5, 6, 7, the colour that the second case asks to make transparent.
  picture.setPixel(0, 0, qRgb(5, 6, 7));
  test::SavePicture(picture, folder.file("in.png"), "PNG");
  struct Case {
    std::vector<std::string> options;
    bool hasTransparent;
    QRgb transparent;
  };
  const Case cases[] = {
      {{}, true, kDefaultTransparent},
      {{"--transparent", "5,6,7"}, true, qRgb(5, 6, 7)},
      {{"--transparent", "none"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "default" : c.options[1]);
    std::vector<std::string> words{"in.png", "out.gif"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunImgconv(folder, words);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto gif = DecodeGifBytes(folder.Read("out.gif"));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->image.size(), picture.size());
    EXPECT_LE(CountColours(gif->image), 256);
    EXPECT_EQ(gif->hasTransparentIndex, c.hasTransparent);
    if (c.hasTransparent) {
      EXPECT_EQ(gif->transparent, c.transparent);
      // Only the colour asked for is transparent.
      EXPECT_EQ(gif->image.pixel(0, 0) == c.transparent, c.transparent == qRgb(5, 6, 7));
    }
  }
}

TEST_F(ImgconvProgram, UnreadableInputEndsWithAMessageAndWritesNothing) {
  folder.Write("broken.jpg", "\xFF\xD8 not really a JPEG");
  folder.Write("out.gif", "old contents");
  for (const std::string input : {"missing.png", "broken.jpg"}) {
    SCOPED_TRACE(input);
    const ProgramRun run = RunImgconv(folder, {input, "out.gif"});
    // Exit code 1 means the input could not be read; the message names the input, and out.gif
    // keeps its old content.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(input), std::string::npos) << run.err;
    EXPECT_EQ(folder.Read("out.gif"), "old contents");
  }
}

TEST_F(ImgconvProgram, UnwritableOutputEndsWithAMessageAndKeepsTheOldFile) {
  test::SavePicture(test::ColourfulPicture(5, 5, 5), folder.file("in.bmp"), "BMP");
  test::SavePicture(test::ColourfulPicture(65536, 1, 2), folder.file("wide.png"), "PNG");
  test::WriteReadOnly(folder, "locked.gif", "old contents");
  folder.Write("out.gif", "old contents");
  // One output is read-only, and one input is too wide for a GIF; each must fail with code 1, name
  // the output and leave it unchanged.
  const std::pair<std::string, std::string> cases[] = {{"in.bmp", "locked.gif"}, {"wide.png", "out.gif"}};
  for (const auto& [input, output] : cases) {
    SCOPED_TRACE(input);
    const ProgramRun run = RunImgconv(folder, {input, output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(output), std::string::npos) << run.err;
    EXPECT_EQ(folder.Read(output), "old contents");
  }
  // No temporary file stays after the failed saves.
  EXPECT_EQ(test::FileNames(folder), (std::vector<std::string>{"in.bmp", "locked.gif", "out.gif", "wide.png"}));
}

TEST_F(ImgconvProgram, BadUsageShowsHowToCallIt) {
  const std::vector<std::string> cases[] = {
      {"a.png", "b.gif", "c.gif"}, {"a.png", "b.gif", "--transparent", "1,2"}, {"--size", "4"}};
  for (const auto& words : cases) {
    const ProgramRun run = RunImgconv(folder, words);
    // Exit code 2, together with the usage line, marks wrong arguments: a third name, a colour
    // with two channels, or an unknown option.
    EXPECT_EQ(run.exitCode, 2) << words[0];
    EXPECT_NE(run.err.find("usage: imgconv"), std::string::npos) << run.err;
  }
}

} // namespace
} // namespace zt::imgconv
