/*
 * Runs a read on a copy of the document with its observers cleared and its log and status output
 * held in DeferredEffects, then moves the copy in, tells the caller and replays the output.
 */
#include "formats/FreshDocumentRead.h"

#include "document/StageDocument.h"
#include "formats/DeferredEffects.h"

#include <utility>

namespace zt {

void ReplaceDocument(StageDocument& doc, StageDocument&& fresh) {
  // fresh carries no observers, so the open document's are taken out before the move and put back
  // after it.
  auto onModifiedChanged = std::move(doc.onModifiedChanged);
  auto onCellWritten = std::move(doc.onCellWritten);
  const bool wasModified = doc.modified();
  doc = std::move(fresh);
  doc.onModifiedChanged = std::move(onModifiedChanged);
  doc.onCellWritten = std::move(onCellWritten);
  if (doc.modified() != wasModified && doc.onModifiedChanged) doc.onModifiedChanged();
}

ReadOutcome ReadIntoFreshDocument(StageDocument& doc, FileContext& context, const DocumentRead& read) {
  StageDocument fresh = doc;
  fresh.onModifiedChanged = nullptr;
  fresh.onCellWritten = nullptr;
  DeferredEffects deferred(context.dialogs);
  // documentRead stays empty for the read, so only the outer caller hears of the finished
  // document.
  FileContext freshContext{deferred, context.settings, context.netImport};
  const ReadOutcome outcome = read(fresh, freshContext);
  if (outcome != ReadOutcome::Completed) return outcome;
  ReplaceDocument(doc, std::move(fresh));
  if (context.documentRead) context.documentRead(doc);
  deferred.Replay();
  return outcome;
}

ReadOutcome ReadFileIntoDocument(StageDocument& doc, FileContext& context, const DocumentRead& read) {
  return ReadIntoFreshDocument(doc, context, [&read](StageDocument& fresh, FileContext& freshContext) {
    fresh.SetModified(false);
    return read(fresh, freshContext);
  });
}

} // namespace zt
