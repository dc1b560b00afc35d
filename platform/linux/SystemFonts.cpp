/*
 * Asks Fontconfig for the installed fonts that best suit a family and weight, and returns their
 * files, best match first. The result is empty when Fontconfig cannot supply a configuration, a
 * pattern or a sorted set.
 */
#include "platform/SystemFonts.h"

#include "platform/Owned.h"

#include <fontconfig/fontconfig.h>

#include <span>

namespace platform {

std::vector<FontFile> systemFonts(const std::string& family, bool bold) {
    // A configuration of our own: the process-wide one is the host's.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    if (!config || !wanted)
        return {};
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // Both substitutions must come before the sort, which expects a pattern with the configured
    // aliases and the defaults filled in.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // FcTrue trims the list: a font that adds no characters to those before it is dropped.
    const Owned<FcFontSet, FcFontSetDestroy> sorted(FcFontSort(config.get(), wanted.get(), FcTrue, nullptr, &result));
    if (!sorted)
        return {};
    std::vector<FontFile> found;
    for (const FcPattern* font : std::span(sorted->fonts, sorted->nfont)) {
        FcChar8* path = nullptr;
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch)
            found.push_back({reinterpret_cast<const char*>(path), index});
    }
    return found;
}

} // namespace platform
