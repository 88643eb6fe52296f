#pragma once
// Splits a fuzz input into the blocks a socket might deliver: the first byte
// chooses the block size (1 to 64), the rest is the data.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zt::fuzz {

inline std::vector<std::string_view> SocketBlocks(std::string_view input) {
  std::vector<std::string_view> blocks;
  if (input.empty()) return blocks;
  const std::size_t size = 1 + static_cast<unsigned char>(input.front()) % 64;
  for (std::string_view rest = input.substr(1); !rest.empty(); rest.remove_prefix(std::min(size, rest.size())))
    blocks.push_back(rest.substr(0, size));
  return blocks;
}

} // namespace zt::fuzz
