#include "platform/Font.h"

#include "platform/Files.h"
#include "platform/Forever.h"
#include "platform/Renderer.h"
#include "platform/Typeface.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace platform {
namespace {

/// "fonts/Helvetica-Bold.otf" asks for the family Helvetica, in bold. Asking the system is slow, so it is done once.
const std::vector<FontFile>& standInsFor(const std::string& file) {
    static std::map<std::string, std::vector<FontFile>>& byName = Forever();
    const std::string name = std::filesystem::path(file).stem();
    const auto [entry, isNew] = byName.try_emplace(name);
    if (isNew)
        entry->second = systemFonts(name.substr(0, name.find('-')), name.find("Bold") != std::string::npos);
    return entry->second;
}

/// Small text is rendered at twice the size it is shown at, and so stays equally sharp wherever it lies between
/// pixels; snapping it to them would make it jitter on a moving sprite. Large text has no need of that.
int renderedSize(float shownSize) {
    constexpr float SMALLEST = 8, SHARP_ENOUGH = 64, LARGEST = 256;
    const float wanted = std::max(shownSize, std::min(2 * shownSize, SHARP_ENOUGH));
    return static_cast<int>(wanted > SMALLEST ? std::min(wanted, LARGEST) : SMALLEST);
}

} // namespace

Ref<Font> Font::load(const std::string& file) {
    static std::map<std::string, WeakRef<Font>>& inUse = Forever();
    Ref<Font> font = inUse[file].lock();
    if (!font)
        inUse[file] = font = std::make_shared<Font>(file);
    return font;
}

Font::Font(const std::string& file) : _files(standInsFor(file)) {
    if (const auto path = files::find(file))
        _files.insert(_files.begin(), {*path});
    _faces.resize(_files.size());
    _mainFace = faceWith(U' ');
}

Font::~Font() = default;

Font::Line Font::layOut(std::string_view text) {
    if (text.empty() || !_mainFace)
        return {};
    Line line;
    Point pen{0, _mainFace->descent()};
    Glyph previous;
    for (const char32_t character : unicode::codePoints(text)) {
        // A tab or a line break is no more than a gap in a single line.
        const Glyph& glyph = glyphOf(std::max(character, U' '));
        if (glyph.face == previous.face)
            pen.x += glyph.face->kerning(previous.number, glyph.number);
        line.letters.push_back({glyph, pen});
        pen.x += glyph.advance;
        previous = glyph;
    }
    line.size = {pen.x, _mainFace->ascent() + _mainFace->descent()};
    return line;
}

const Font::Glyph& Font::glyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        Typeface* face = faceWith(character);
        face = face ? face : _mainFace;
        const unsigned number = face->glyphOf(character);
        entry->second = {face, number, face->advance(number)};
    }
    return entry->second;
}

Typeface* Font::faceWith(char32_t character) {
    for (std::size_t i = 0; i < _files.size(); ++i) {
        auto opened = _faces[i] ? nullptr : Typeface::open(_files[i]);
        Typeface* face = opened ? opened.get() : _faces[i].get();
        if (face && face->glyphOf(character) != Typeface::MISSING) {
            if (opened)
                _faces[i] = std::move(opened);
            return face;
        }
    }
    return nullptr;
}

void Font::Line::draw(Renderer& renderer, const Transform& emsToWorld, Pixel color) const {
    const int pixelsPerEm = renderedSize(renderer.pixelsPerUnit(emsToWorld));
    for (const auto& [glyph, pen] : letters) {
        const auto& [image, bounds] = glyph.face->picture(glyph.number, pixelsPerEm);
        if (image)
            renderer.drawImage(image, {pen + bounds.origin, bounds.size}, emsToWorld, color);
    }
}

} // namespace platform
