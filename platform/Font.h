#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SystemFonts.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Renderer;
class Typeface;

/// A font file with the system's fonts behind it, which stand in when it is absent or lacks a character.
/// Main thread only.
class Font {
public:
    struct Glyph {
        Typeface* face = nullptr;
        unsigned number = 0;
        float advance = 0;
    };

    /// A text laid out in ems from its lower-left corner. Good for as long as its font lives.
    struct Line {
        struct Letter {
            Glyph glyph;
            Point pen;
        };

        std::vector<Letter> letters;
        Size size;

        void draw(Renderer& renderer, const Transform& emsToWorld, Pixel color) const;
    };

    /// Never null. All who use a file at the same time share one font.
    static Ref<Font> load(const std::string& file);

    explicit Font(const std::string& file);
    ~Font();

    Line layOut(std::string_view text);

private:
    const Glyph& glyphOf(char32_t character);
    Typeface* faceWith(char32_t character);

    /// In order of preference. The first is the font's own file, when there is one.
    std::vector<FontFile> _files;
    /// By place in `_files`; only those that have supplied a glyph are open.
    std::vector<std::unique_ptr<Typeface>> _faces;
    /// Sets the height of a line. Null when the machine has no font at all.
    Typeface* _mainFace = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace platform
