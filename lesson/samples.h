#pragma once

#include "engine/platform.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

/// One of the recordings that ship with the app: a guitar note, or the slap.
class Sample {
public:
    /// The open sixth string.
    Sample() = default;

    /// Names run from "E", "F", "F#1" up to "G4", the digit rising at each C; and there is "slap".
    static std::optional<Sample> named(std::string_view name);

    std::string name() const;
    std::string file() const { return name() + ".ogg"; }

    bool operator==(const Sample&) const = default;

private:
    explicit Sample(std::size_t index) : index(index) {}

    std::size_t index = 0;
};

/// In load order.
using SampleSet = std::vector<Sample>;

/// `sampleSet34` to `sampleSet38`, by name.
const std::map<std::string, SampleSet>& sampleSets();

void loadSamples(engine::Audio& audio, const SampleSet& samples);

} // namespace lesson
