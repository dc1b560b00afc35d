/*
 * Lays its text out in ems and applies the font size as a scale, both when measuring and when
 * drawing, so one cached layout serves both.
 */
#include "platform/Label.h"

namespace platform {

Ref<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return std::make_shared<Label>(text, Font::load(fontFile), fontSize);
}

Label::Label(std::string text, Ref<Font> font, float fontSize)
    : _text(std::move(text)), _font(std::move(font)), _fontSize(fontSize) {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(const std::string& text) {
    if (text == _text)
        return;
    _text = text;
    // The old layout no longer fits the text; line() makes another when next asked to measure or
    // draw.
    _line.reset();
}

Size Label::contentSize() const {
    const Size ems = line().size;
    return {ems.width * _fontSize, ems.height * _fontSize};
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    line().draw(renderer, toWorld * Transform{.a = _fontSize, .d = _fontSize}, premultiplied(color(), opacity()));
}

const Font::Line& Label::line() const {
    if (!_line)
        _line = _font->layOut(_text);
    return *_line;
}

} // namespace platform
