#pragma once
// Every writer of the program against the faults a save meets: a missing
// folder, a read-only folder, a read-only file, a full disk and a process
// killed in the middle of the write. The old files must stay byte for byte,
// the error must name the file, and no temporary file may stay behind
// (after a kill, the next save in the folder removes it once it is old).
//
// The cases are defined once (SaveFaultTest.cpp); each test program
// instantiates them with the writers it links.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zt::test {

struct ChildOutcome;

struct Writer {
  const char* name;
  std::string file; // the target's name in its folder
  // Saves generation `generation` of its content as `path`; throws
  // FileError with the message the user is shown.
  void (*save)(const std::string& path, int generation);
  bool ownerOnly = false;   // the file is kept private to its owner (it holds a password)
  bool makesFolder = false; // a missing folder is made, so that a first save works
  bool encrypted = false;   // no plain project text may reach the disk
};

void PrintTo(const Writer& writer, std::ostream* out);
std::string WriterName(const ::testing::TestParamInfo<Writer>& info);

// Lines that differ from one save to the next.
std::vector<std::string> NumberedLines(const std::string& what, int generation, int count);

class SaveFaultTest : public ::testing::TestWithParam<Writer> {
 protected:
  SaveFaultTest();

  // The target in a folder of its own, saved once: the old files.
  std::string MakeOldFile(const std::string& folder);
  // Saves again in a child prepared by `prepare`; the error it met ("" for none).
  ChildOutcome SaveInChild(const std::string& path, void (*prepare)());
  // The old files as they were, the error naming the file, nothing else there.
  void ExpectUntouched(const std::string& path, const std::string& error);

  using Folder = std::map<std::string, std::string>; // file name -> bytes
  static Folder Contents(const std::string& folder);

  TempDir dir;
  Folder old;
};

} // namespace zt::test
