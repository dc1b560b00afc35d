#pragma once

/// What the host's gauge shows as a match is set up.
namespace loading {
inline constexpr float GIVEN_UP = 0, WAITING = 0.2f, FETCHING = 0.4f, SQUADS_READ = 0.5f;
} // namespace loading
