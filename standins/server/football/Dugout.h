#pragma once

#include "standins/server/football/Field.h"

namespace standin {

/// The manager whom the server plays. He makes two or three substitutions in the second half, or sooner for an injury,
/// and goes on the attack with them when he is losing.
class Dugout {
public:
    Dugout(Side side, const Squad& squad, unsigned seed);

    /// The change that he wants made now, if any. He counts on it being made.
    std::optional<Change> decide(const Field& field);

private:
    struct Reserve {
        int index;
        int position;
    };

    Side _side;
    Dice _dice;
    std::vector<Reserve> _bench;
    /// The tics from which he means to make his remaining substitutions, the next one last.
    std::vector<int> _plans;
};

} // namespace standin
