#pragma once

#include <string>

/// Reads the web server's match set-up into the squads, the tactics and roles, the formations, the stadium level and
/// the game server's address. False, with the match closed and the error popup asked for, when the reply is no good.
bool readSetupReply(const std::string& reply);
