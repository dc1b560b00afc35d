/*
 * Finds a commentary template in the dictionary of the user's language, and fills its placeholders
 * from a list of values.
 */
#include "presentation/LiveSpeech.h"

#include "model/Lookup.h"
#include "model/MatchSettings.h"
#include "platform/Dictionary.h"

using namespace std::string_view_literals;

std::optional<std::string> liveSpeech::createLiveMent(const std::string& key) {
    // The host's language code becomes part of a file name, and must not lead out of the asset folders.
    const std::string& language = MatchSettings::languageSetting;
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    if (language.find_first_of("/\\\0"sv) != std::string::npos)
        return std::nullopt;

    const auto dictionary = platform::Dictionary::load(language + "_new.plist");
    return dictionary ? dictionary->text(key) : std::nullopt;
}

std::string fillTemplate(std::string_view wording, const std::vector<std::string>& values) {
    std::string text;
    int nextValue = 0;
    while (!wording.empty()) {
        const bool wantsValue = wording.starts_with("%s") || wording.starts_with("%d");
        if (wantsValue)
            text += valueAt(values, nextValue++);
        else
            text += wording.front();
        // Both characters of "%%" go, though only one was copied, so "%d%%" with "50" gives "50%".
        wording.remove_prefix(wantsValue || wording.starts_with("%%") ? 2 : 1);
    }
    return text;
}
