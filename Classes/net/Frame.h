#pragma once

#include <string>
#include <vector>

/// A message on the wire: the big-endian length of its body, and the body, a zlib stream of a JSON text.
namespace frame {

inline constexpr int HEADER_SIZE = 4;

std::vector<unsigned char> of(const std::string& json);
/// What a header announces, which may be negative.
int bodyLength(const unsigned char* header);

} // namespace frame
