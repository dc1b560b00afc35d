#pragma once

#include <string>

enum class NetworkErrorCode : int { REPORT = 0, STOP_MATCH = -1 };

inline constexpr const char* FAILED_TO_LOAD = "FAILED TO LOAD GAME DATA";

/// The one way in which an error reaches the user. Safe from any thread that holds none of the viewer's locks.
struct ErrorPopup {
    /// Only a match's first popup is shown, and none once its last tic has been reached.
    static void displayErrorMessage(NetworkErrorCode code, const std::string& message);
    /// The same with the text "Connection Bad".
    static void reportBadConnection(NetworkErrorCode code);
    /// Stops the playback, the clock and the management for good.
    static void stopScheduler();
};
