#pragma once

#include "platform/Image.h"
#include "platform/Owned.h"
#include "platform/Ref.h"
#include "platform/SystemFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

namespace platform {

/// One font file, read through FreeType. Measures are in ems and unhinted, so a text is as wide on every screen.
class Typeface {
public:
    /// The number of the glyph that stands for a character the face lacks.
    static constexpr unsigned MISSING = 0;

    /// A glyph in white, and where that lies from the pen on the baseline. A blank has no image.
    struct Picture {
        Ref<const Image> image;
        Rect bounds;
    };

    /// Null when the file is missing, corrupt, or has no outlines.
    static std::unique_ptr<Typeface> open(const FontFile& file);

    unsigned glyphOf(char32_t character) const;
    float advance(unsigned glyph) const;
    float kerning(unsigned left, unsigned right) const;
    float ascent() const { return inEms(_face->ascender); }
    float descent() const { return -inEms(_face->descender); }
    const Picture& picture(unsigned glyph, int pixelsPerEm);

private:
    float inEms(long units) const { return static_cast<float>(units) / _face->units_per_EM; }
    Picture render(unsigned glyph, int pixelsPerEm);

    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec_, FT_Done_Face> _face;
    std::map<std::pair<unsigned, int>, Picture> _pictures;
};

} // namespace platform
