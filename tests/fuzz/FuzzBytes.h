#pragma once
// A fuzz input as the byte text the readers take.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zt::fuzz {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

} // namespace zt::fuzz
