#pragma once
// Reading the files the document readers take (pages, projects, stage files,
// the files beside them) and scripts.

#include <cstddef>
#include <string>
#include <vector>

namespace zt {

// A game page is some 100 KB and a project less; a file of hundreds of
// megabytes would keep the editor busy for a minute and take gigabytes of
// memory before any error could be seen, so larger files are refused.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

// The whole file, or FileError naming it when it cannot be read or holds
// more than kMaxDocumentBytes (checked before reading where the size is known).
std::string ReadDocumentBytes(const std::string& path);
// Its lines, for the text files that go with a document (bookmarks, header
// and footer) and for scripts, limited alike.
std::vector<std::string> ReadDocumentLines(const std::string& path);

} // namespace zt
