#pragma once

#include "lesson/neck.h"

#include <algorithm>
#include <array>
#include <string>

namespace support {

/// Semitones above the open sixth string, of a sample such as "F#2" or "F#2.ogg".
inline int pitchOf(const std::string& sample) {
    const auto letter = static_cast<int>(std::string("C D EF G A B").find(sample[0]));
    const std::size_t digit = sample.find_first_of("1234");
    const int octave = digit == std::string::npos ? 1 : sample[digit] - '0';
    return 12 * (octave - 1) + letter + (sample[1] == '#' ? 1 : 0) - 4;
}

inline int pitchAt(int spot) {
    constexpr std::array openStrings{24, 19, 15, 10, 5, 0};
    const auto [stringRow, fretColumn] = lesson::neckPlaces().at(spot);
    return openStrings.at(static_cast<std::size_t>(stringRow - 1)) + std::min(fretColumn, 12);
}

} // namespace support
