#pragma once

#include "platform/Layer.h"

/// The camera: the layer that carries the pitch, with its origin on the centre spot.
class PanZoomLayer : public platform::LayerColor {};
