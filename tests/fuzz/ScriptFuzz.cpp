// The script interpreter, parse and run, with the map routines on a fresh
// four-stage document. The run is stopped after a bounded number of blocks
// through the interpreter's event hook; nothing sleeps and no program starts.

#include "FuzzBytes.h"

#include "document/ShiftJisText.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "tools/console/core/BatchScriptHost.h"
#include "tools/script/ScriptError.h"

#include <ostream>

namespace {

// Enough for the loops of the seeds; an endless loop ends quickly.
constexpr int kMaxBlocks = 1000;

class BoundedScriptHost : public zt::console::BatchScriptHost {
 public:
  BoundedScriptHost(zt::DocumentEditor& editor, std::ostream& out) : BatchScriptHost(editor, out, false) {}

  void ProcessMessages() override {
    if (++blocks_ == kMaxBlocks) interpreter().Stop();
  }
  void Sleep(std::int64_t) override {}

 private:
  int blocks_ = 0;
};

// Drops whatever the script prints.
std::ostream& NullStream() {
  static std::ostream out(nullptr);
  return out;
}

} // namespace

// One document and editor for every input, made fresh again before each:
// an editor's cell index is large, and allocating it anew for every input
// cost the fuzzer most of its speed.
struct Workspace {
  zt::StageDocument doc;
  zt::DocumentEditor editor{doc};

  void Renew() {
    doc = zt::StageDocument();
    doc.stageType = zt::StageType::FourStage;
    editor.Reset();
  }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Workspace workspace;
  workspace.Renew();
  BoundedScriptHost host(workspace.editor, NullStream());
  host.interpreter().SetDefine({"FUZZ"});
  try {
    host.Run(zt::SplitLines(zt::fuzz::BytesOf(data, size)));
  } catch (const zt::script::ScriptError&) {}
  return 0;
}
