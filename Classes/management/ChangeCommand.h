#pragma once

#include "model/Squads.h"

/// The three lists that the manager edits. One that is empty is left as it is.
struct TeamSheet {
    /// Player ids by formation slot.
    std::vector<int> formation;
    std::vector<int> tactics;
    /// The player ids of the set-piece role holders.
    std::vector<int> roles;
};

/// False for a list of the wrong length, or a formation that names somebody who is not in the squad.
bool isWellFormed(const TeamSheet& sheet, const Squad& squad);

/// Finds what `wanted` changes, and takes that into `current`. The result is the command that asks the server for it,
/// from the end of its head to its closing brace; none when nothing changes. Both sheets are well formed, and `current`
/// is complete.
std::optional<std::string> takeChanges(TeamSheet& current, const TeamSheet& wanted, const Squad& squad, TeamType team);

/// The start of a management command, for the tic being shown.
std::string commandHead(const std::string& loginKey, int shownTic);
