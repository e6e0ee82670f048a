/*
 * Creates listeners that are autoreleased, so they last only if registered or retained, and
 * converts touch positions.
 */
#include <engine/Director.h>
#include <engine/Events.h>

#include <utility>

namespace engine {

Vec2 Touch::getLocationInView() const {
    // Flips y to count from the top: with a design height of 640, y = 100 becomes 540.
    return {location.x, Director::instance().getDesignSize().height - location.y};
}

TouchListener* TouchListener::create() { return makeAutoreleased<TouchListener>(); }

KeyListener* KeyListener::create() { return makeAutoreleased<KeyListener>(); }

AccelerationListener* AccelerationListener::create(std::function<void(const Acceleration&)> fn) {
    AccelerationListener* l = makeAutoreleased<AccelerationListener>();
    l->onAcceleration = std::move(fn);
    return l;
}

ContactListener* ContactListener::create() { return makeAutoreleased<ContactListener>(); }

}  // namespace engine
