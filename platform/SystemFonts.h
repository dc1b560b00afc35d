#pragma once

#include <string>
#include <vector>

namespace platform {

struct FontFile {
    std::string path;
    /// Which face of a file that holds several.
    int index = 0;
};

/// The machine's nearest match for a family, followed by the fonts that add characters to it, best first.
std::vector<FontFile> systemFonts(const std::string& family, bool bold);

} // namespace platform
