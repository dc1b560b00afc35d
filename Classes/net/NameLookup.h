#pragma once

#include <netinet/in.h>

#include <atomic>
#include <optional>
#include <string>

/// The IPv4 address of a dotted address or a host name. None when there is none, or as soon as `wanted` is cleared,
/// however long the name server takes.
std::optional<in_addr> addressOf(const std::string& server, const std::atomic<bool>& wanted);
