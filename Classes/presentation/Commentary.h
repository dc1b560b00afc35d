#pragma once

#include "model/TeamType.h"
#include "platform/Forever.h"

#include <string>

/// The kinds of name that the host puts into a line.
enum class Placeholder { TEAM = 0, PLAYER = 1, INCOMING = 2, OUTGOING = 3 };

/// Whom a line is about, as the viewer sees it.
enum class Allegiance { NEITHER = -1, MINE = 0, OTHER = 1 };

/// Chooses the commentary and sends it to the host. Main thread only.
struct Commentary {
    /// Speaks the lines of a played tic, once its goal and its statistics have been counted.
    static void statusString(int index);

    /// The token that stands for a name in a line, such as "{MyPlayerName}". Empty for an unknown type.
    static std::string returnParameterType(Placeholder type, Allegiance side);
    /// The JSON object that gives the host one team's or one player's name. The club's stands in for an empty one.
    static std::string convertStringToParameter(Placeholder type, Allegiance side, const std::string& value);
    /// Hands the host a line, even an empty one.
    static void displayStatus(bool show, const std::string& text, TeamType team, Allegiance side,
                              const std::string& paramJson);

    /// The template of the line being built, and the text made of it.
    static inline std::string& _liveMent = platform::Forever();
    static inline std::string& _liveMentText = platform::Forever();
};
