#pragma once

namespace engine {

/// Something with an identity, which others refer to and which is therefore never copied or moved.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    ~Pinned() = default;
};

} // namespace engine
