#pragma once

#include <optional>
#include <string>

// What the viewer asks of the web server, by the match settings.

/// None for a league type that is never played live.
std::optional<std::string> liveSetupUrl();
std::string replaySetupUrl();
std::string replayTicsUrl();

/// One of these URLs as it may be logged.
std::string urlWithoutLoginKey(std::string url);
/// A server's message as it may be logged; one that refuses a key may well quote it.
std::string textWithoutLoginKey(std::string text);
