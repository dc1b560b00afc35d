#pragma once

/// Calls the goal of this tic, which the score already counts: the goal, the finish, the scorer's tally and the lead.
void narrateGoal(int index);
