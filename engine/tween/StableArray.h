#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// A growing array whose elements never move: it grows by whole chunks, so that a reference taken before a callback
/// stays valid while that callback appends. Elements are value-initialised when their chunk is made and are never
/// destroyed before the array; the caller reuses them.
template <class T, std::size_t ChunkSize = 256>
class StableArray {
public:
    std::size_t Size() const { return _size; }

    /// `index` must be below `Size()`.
    T& operator[](std::size_t index) { return _chunks[index / ChunkSize][index % ChunkSize]; }
    const T& operator[](std::size_t index) const { return _chunks[index / ChunkSize][index % ChunkSize]; }

    /// The next element, default-constructed when its chunk was made; allocates once per chunk.
    T& Grow() {
        if (_size % ChunkSize == 0) {
            _chunks.push_back(std::make_unique<T[]>(ChunkSize));
        }
        return (*this)[_size++];
    }

private:
    std::vector<std::unique_ptr<T[]>> _chunks;
    std::size_t _size = 0;
};

} // namespace engine
