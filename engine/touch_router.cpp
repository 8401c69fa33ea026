#include "engine/touch_router.h"

namespace engine {

void TouchRouter::press(FingerId id, Point position) {
    fingers.erase(id); // in case its lift was never reported
    if (!suspended && (multitouch || fingers.empty())) {
        fingers[id].start = position;
    }
}

void TouchRouter::deliver(FingerId id, Phase phase, Point position) {
    if (phase == Phase::began) {
        press(id, position);
    }
    const auto finger = fingers.find(id);
    if (finger == fingers.end()) {
        return;
    }

    // The listeners are fixed first, so a button that this event reveals does not also receive it.
    std::vector<TouchListener> listeners;
    if (finger->second.owner) {
        listeners.push_back(finger->second.owner);
    } else {
        root.findListeners(listeners, position, {});
    }

    Touch touch{phase, position, finger->second.start};
    for (; !listeners.empty() && !touch.consumed; listeners.pop_back()) {
        listeners.back()(touch);
        if (!fingers.contains(id)) {
            return;
        }
    }

    if (phase == Phase::ended) {
        fingers.erase(id);
    } else if (touch.newOwner) {
        fingers[id].owner = std::move(touch.newOwner);
    }
}

} // namespace engine
