#pragma once

#include "platform/Node.h"

#include <string>

namespace platform {

/// One line of UTF-8 text in its colour, anchored at its centre. Its content size is that of the text.
class Label : public Node {
public:
    /// Never null: a system font stands in for a font file that is absent or lacks a glyph.
    static Ref<Label> create(const std::string& text, const std::string& fontFile, float fontSize);

    const std::string& text() const;
    void setText(const std::string& text);
};

} // namespace platform
