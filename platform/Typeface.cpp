/*
 * Opens a font face and measures it in font units divided by the em, while glyph pictures are
 * rendered at a given pixel size and cached. Both kinds of result come out in ems, so a caller can
 * combine them whatever the pixel size.
 */
#include "platform/Typeface.h"

#include FT_ADVANCES_H

namespace platform {
namespace {

/// The coverage as white, inside a clear rim that lets the outermost pixels fade out when they are filtered.
Image imageOf(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    Image image(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than the width.
        for (int x = 0; x < width; ++x)
            image.at(x + 1, y + 1) = premultiplied(WHITE, bitmap.buffer[y * bitmap.pitch + x]);
    }
    return image;
}

} // namespace

std::unique_ptr<Typeface> Typeface::open(const FontFile& file) {
    auto typeface = std::make_unique<Typeface>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    // Each handle gets its owner at once, so the early returns below release it. The face is
    // declared after the library and so is destroyed before it, as FreeType requires.
    typeface->_library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0)
        return nullptr;
    typeface->_face.reset(face);
    // inEms divides by units_per_EM, so it must not be zero.
    return FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? std::move(typeface) : nullptr;
}

unsigned Typeface::glyphOf(char32_t character) const {
    return FT_Get_Char_Index(_face.get(), character);
}

float Typeface::advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &units);
    return inEms(units);
}

float Typeface::kerning(unsigned left, unsigned right) const {
    FT_Vector units{};
    FT_Get_Kerning(_face.get(), left, right, FT_KERNING_UNSCALED, &units);
    return inEms(units.x);
}

const Typeface::Picture& Typeface::picture(unsigned glyph, int pixelsPerEm) {
    const auto [entry, isNew] = _pictures.try_emplace({glyph, pixelsPerEm});
    // Blank and failed glyphs are stored too and are not tried again. Map entries stay put, so the
    // returned reference survives later insertions.
    if (isNew)
        entry->second = render(glyph, pixelsPerEm);
    return entry->second;
}

Typeface::Picture Typeface::render(unsigned glyph, int pixelsPerEm) {
    if (FT_Set_Pixel_Sizes(_face.get(), 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlotRec& slot = *_face->glyph;
    // imageOf reads one byte of coverage per pixel, so other pixel modes are turned away.
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0 || slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};

    auto image = std::make_shared<const Image>(imageOf(slot.bitmap));
    const auto em = static_cast<float>(pixelsPerEm);
    const auto [width, height] = image->size();
    // The rim moves the corner out by one pixel. With bitmap_top 10 and 8 rows the image is 10
    // high, and its lower edge lies at 11 - 10 = 1, one below the glyph's own at 2.
    const Point corner{static_cast<float>(slot.bitmap_left - 1), static_cast<float>(slot.bitmap_top + 1) - height};
    return {std::move(image), {corner / em, {width / em, height / em}}};
}

} // namespace platform
