#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The wording of the commentary, which lives in one dictionary to a language.
class liveSpeech {
public:
    liveSpeech() = delete;

    /// The key's template in the user's language, as the file has it now. None when the file or the key is missing.
    static std::optional<std::string> createLiveMent(const std::string& key);
};

/// Puts the values in the place of "%s" and "%d", in order, and makes "%%" a percent sign. Safe for any template: a
/// conversion without a value comes out as nothing, and any other stays as it is.
std::string fillTemplate(std::string_view wording, const std::vector<std::string>& values);
