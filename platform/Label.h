#pragma once

#include "platform/Font.h"
#include "platform/Node.h"

#include <optional>
#include <string>

namespace platform {

/// One line of UTF-8 text in its colour, anchored at its centre. Its content size is that of the text.
class Label : public Node {
public:
    /// Never null: a system font stands in for a font file that is absent or lacks a glyph.
    static Ref<Label> create(const std::string& text, const std::string& fontFile, float fontSize);

    Label(std::string text, Ref<Font> font, float fontSize);

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    Size contentSize() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const Font::Line& line() const;

    std::string _text;
    Ref<Font> _font;
    float _fontSize;
    /// Laid out on first need: most texts of a match that is not drawn are never measured.
    mutable std::optional<Font::Line> _line;
};

} // namespace platform
