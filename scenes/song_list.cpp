/*
 * Reads the song labels from a text file, a key and its label to a line, and lets a listed song
 * without one go by its key.
 */
#include "scenes/song_list.h"

#include <sstream>
#include <utility>

namespace scenes {

std::map<std::string, std::string> readLabels(const engine::Platform& platform) {
    const std::string file = "lessons/labels.txt";
    std::map<std::string, std::string> labels;
    std::istringstream lines(platform.files.read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        std::string label;
        // Stopping at a carriage return makes files with Windows line ends read the same. A key
        // with nothing after it makes no entry.
        if (words >> key >> std::ws && key != "//" && std::getline(words, label, '\r')) {
            labels[key] = label;
        }
    }

    bool complete = true;
    for (const std::string key : listedSongs) {
        // `try_emplace` runs first, so every gap is filled, while `exchange` lets only the first
        // one be reported.
        if (labels.try_emplace(key, key).second && std::exchange(complete, false)) {
            platform.console.error(std::string(file).append(": no label for ").append(key));
        }
    }
    return labels;
}

} // namespace scenes
