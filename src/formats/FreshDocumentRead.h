#pragma once
// Every read of a document goes through here: the file is read into a fresh
// copy of the open document, and the copy replaces the open document only
// when the read completes. A read that stops (an error, "いいえ" at the error
// question, a wrong password, an old version) leaves the open document and
// the window exactly as they were.

#include "formats/FileContext.h"
#include "formats/HtmlReader.h"

#include <functional>

namespace zt {

class StageDocument;

// Reads into the document it is given; the log lines and status texts it
// writes are held back until it has completed.
using DocumentRead = std::function<ReadOutcome(StageDocument& fresh, FileContext& context)>;

// Runs `read` on a copy of `doc` (the copy starts with everything `doc`
// holds, so values a reader does not touch keep theirs). On completion the
// copy replaces `doc`, the caller is told (`FileContext::documentRead`), and
// the held-back lines and texts are passed on. An exception from `read`
// passes through unchanged.
ReadOutcome ReadIntoFreshDocument(StageDocument& doc, FileContext& context, const DocumentRead& read);

// ReadIntoFreshDocument for a read of a file (a page, a project, a stage
// file): the document it leaves holds what the file holds, so it is
// unmodified. A read that stops leaves the open document's mark as it was.
ReadOutcome ReadFileIntoDocument(StageDocument& doc, FileContext& context, const DocumentRead& read);

// Moves `fresh` into `doc`, keeping `doc`'s observers; the modified observer
// hears of a changed flag.
void ReplaceDocument(StageDocument& doc, StageDocument&& fresh);

} // namespace zt
