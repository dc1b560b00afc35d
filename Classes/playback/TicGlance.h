#pragma once

#include "model/Tic.h"

#include <optional>

/// The little that the view needs to know of the tic being shown and its neighbours. It asks on every frame, so no
/// player list is copied.
struct TicGlance {
    int index = 0;
    TicStatus prev = TicStatus::UNKNOWN, curr = TicStatus::UNKNOWN, next = TicStatus::UNKNOWN;
    TeamType attack = TeamType::HOME, nextAttack = TeamType::HOME;
    int bi = NOBODY, di = NOBODY, previousBi = NOBODY;
    /// The ball's column in the match's first tic, in the next tic and in the one after that.
    int kickOffColumn = grid::HALFWAY, nextColumn = grid::HALFWAY, columnAfterNext = grid::HALFWAY;
    /// In an offside tic, the offender's team index, if he stands on the ball.
    std::optional<int> offender;

    /// Takes `_ticMutex`.
    static TicGlance atShownTic();
};

/// An offside tic belongs to the side that gets the free kick. The offender is whoever of the other stands on the ball.
std::optional<int> offsidePlayer(const tic& offside);
