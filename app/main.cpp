/*
 * Starts the app and runs its event loop until that returns, turning a standard exception from
 * either into an error message and a failing exit code.
 */
#include "app/sdl_app.h"
#include "engine/sdl/asset_files.h"
#include "engine/sdl/standard_streams.h"

#include <cstdlib>

int main(int /*argc*/, char* /*argv*/[]) {
    engine::sdl::StandardStreams streams;
    const engine::Console console = streams.console();
    try {
        const engine::sdl::AssetFiles files;
        app::SdlApp(files, console).loop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.error(std::string(app::config::title) + ": " + error.what());
        return EXIT_FAILURE;
    }
}
