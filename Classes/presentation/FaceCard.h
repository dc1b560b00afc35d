#pragma once

#include "platform/Node.h"

#include <string>

inline constexpr float FACE_CARD_RADIUS = 30;

/// A player's round portrait about `centre`, which is in the coordinates of the node that it will be added to. A stock
/// picture stands in when his own cannot be had. May block for a second while his photo is fetched; the address is
/// logged after `logPrefix`.
platform::Ref<platform::Node> faceCard(const std::string& pictureCode, platform::Point centre,
                                       const char* logPrefix = "");
