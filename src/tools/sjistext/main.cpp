// Writes a UTF-8 text file of the source tree as the program ships it: in
// Shift-JIS with CR LF line ends (the readme and the links file).
//   zt_sjistext SOURCE TARGET

#include "document/Cp932Codec.h"
#include "formats/FileError.h"
#include "formats/TextFile.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zt_sjistext SOURCE TARGET\n";
    return 2;
  }
  try {
    std::vector<std::string> lines;
    for (const std::string& line : zt::ReadTextLines(argv[1])) lines.push_back(zt::Sjis(line));
    zt::WriteTextLines(argv[2], lines);
  } catch (const zt::FileError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
