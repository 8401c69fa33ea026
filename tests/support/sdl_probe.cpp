/*
 * Lets a test look in on the app's SDL calls. Through the linker's --wrap, a call lands in the
 * __wrap_ function, which runs the active probe's hook and passes the call on to __real_; with no
 * probe it goes straight on. The sound callback is swapped as the device opens, so a probe made
 * later sees no buffers. The post functions feed events the other way, into SDL's queue.
 */
#include "tests/support/sdl_probe.h"

namespace support {
namespace {

SdlProbe* active = nullptr;

void fillAndReport(void* context, Uint8* buffer, int bytes) {
    const SdlProbe& probe = *static_cast<SdlProbe*>(context);
    // The program fills the buffer first, so that the hook sees finished samples: 4096 bytes make
    // a span of 1024 floats.
    probe.format.callback(probe.format.userdata, buffer, bytes);
    probe.hooks.bufferFilled(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

SdlProbe::SdlProbe(Hooks given) : hooks(std::move(given)) { active = this; }

SdlProbe::~SdlProbe() { active = nullptr; }

void postMouse(Uint32 type, engine::Point pixel) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    // The casts cut off fractions, so 12.9 becomes 12.
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    SDL_PushEvent(&event);
}

void postWindowEvent(SDL_WindowEventID what) {
    // Zeroed, so data1 and data2 stay 0 and a resize event carries no size.
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

void post(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap prescribes these names
extern "C" {

decltype(SDL_OpenAudioDevice) __real_SDL_OpenAudioDevice;
decltype(SDL_UnlockAudioDevice) __real_SDL_UnlockAudioDevice;
decltype(SDL_RenderPresent) __real_SDL_RenderPresent;
decltype(SDL_WaitEventTimeout) __real_SDL_WaitEventTimeout;

SDL_AudioDeviceID __wrap_SDL_OpenAudioDevice(const char* name, int capture,
                                             const SDL_AudioSpec* wanted, SDL_AudioSpec* obtained,
                                             int changes) {
    SDL_AudioSpec format = *wanted;
    if (active != nullptr) {
        // Saved before the swap, or fillAndReport would find itself in the probe's format and call
        // itself without end.
        active->format = format;
        format.callback = fillAndReport;
        format.userdata = active;
    }
    return __real_SDL_OpenAudioDevice(name, capture, &format, obtained, changes);
}

void __wrap_SDL_UnlockAudioDevice(SDL_AudioDeviceID device) {
    if (active != nullptr) {
        active->hooks.soundStarted();
    }
    __real_SDL_UnlockAudioDevice(device);
}

void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    if (active != nullptr) {
        // Runs before the present, while the renderer still holds the finished drawing to read
        // back.
        active->hooks.aboutToPresent(renderer);
    }
    __real_SDL_RenderPresent(renderer);
}

int __wrap_SDL_WaitEventTimeout(SDL_Event* event, int milliseconds) {
    if (active != nullptr) {
        // Events that the hook posts are queued in time for this wait to return them.
        active->hooks.aboutToWait();
    }
    return __real_SDL_WaitEventTimeout(event, milliseconds);
}
}
// NOLINTEND(bugprone-reserved-identifier)

} // namespace support
