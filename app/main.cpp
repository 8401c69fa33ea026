#include "app/sdl_app.h"
#include "engine/sdl/asset_files.h"

#include <cstdlib>
#include <iostream>

int main(int /*argc*/, char* /*argv*/[]) {
    const engine::Console console(std::cout, std::cerr);
    try {
        const engine::sdl::AssetFiles files;
        app::SdlApp(files, console).loop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.error(std::string(app::config::title) + ": " + error.what());
        return EXIT_FAILURE;
    }
}
