#pragma once

#include "engine/platform.h"

namespace engine::sdl {

class AssetFiles : public Files {
public:
    /// The folder "assets" beside the program.
    AssetFiles();

    std::optional<std::string> read(const std::string& name) const override;

private:
    std::string folder;
};

} // namespace engine::sdl
