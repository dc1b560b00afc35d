#pragma once

#include "standins/server/Match.h"

#include <string>
#include <vector>

/// Everything about the match that a viewer could not make sense of, or that is not football.
std::vector<std::string> breachesOfTheLaws(const standin::Match& match);
