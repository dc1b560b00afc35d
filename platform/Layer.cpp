/*
 * Takes its size from the director once, when it is initialised.
 */
#include "platform/Layer.h"

#include "platform/Director.h"

namespace platform {

bool Layer::init() {
    setContentSize(Director::instance().visibleSize());
    return Director::instance().view() != nullptr;
}

} // namespace platform
