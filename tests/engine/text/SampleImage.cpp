/*
 * Rasterises laid-out quads on the CPU and saves the result as a PNG without an image library.
 * Draw maps each pixel centre into its quad, reads the atlas through SampleField and keeps the
 * coverage in _ink, which InkAt and InkShare read back in layout space. WritePng turns the same
 * buffer into bytes and wraps them with the chunk, checksum and zlib helpers above it. Rows are
 * stored top first while layout y grows upward, so Draw and InkAt both flip y with _height - 1 -
 * y.
 */
#include "SampleImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace engine::testing {

namespace {

// Coverage goes from 0 to 1 across this much of the field's range around the outline (0.5).
constexpr float EdgeSoftness = 0.06f;
// A stored deflate block keeps its length in 16 bits, so longer data has to be split.
constexpr std::size_t StoredBlockLimit = 65535;

// With the edges 0.44 and 0.56 that Draw passes, a field of 0.5 gives t = 0.5 and coverage 0.5,
// and 0.53 gives t = 0.75 and about 0.84. Values outside the edges clamp to 0 or 1.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Bitwise, reflected CRC-32 as PNG uses it. The result is not yet inverted; PutChunk applies the
// final XOR.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Writes length, type, data and checksum. The length counts the data alone, but the CRC covers
// type and data, which is why they are joined in body first. `type` must hold at least four
// characters.
void PutChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(file, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    file.insert(file.end(), body.begin(), body.end());
    PutBigEndian(file, Crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) blocks: enough for a test picture.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still yields the final block a deflate stream
    // must have. 70000 bytes give a block of 65535 and a last one of 4465.
    do {
        const std::size_t length = std::min(StoredBlockLimit, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Length goes low byte first, followed by its complement: 5 is written as 05 00 FA FF.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    // Adler-32 of the uncompressed bytes, which ends a zlib stream in big-endian order. For the
    // bytes 1, 2 the sums finish at a = 4 and b = 6, giving 0x00060004.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

SampleImage::SampleImage(int width, int height)
    : _width(width), _height(height), _ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f) {}

float SampleImage::SampleField(const GlyphAtlas& atlas, int page, float u, float v) const {
    const int size = atlas.PageSize();
    const auto pixels = atlas.PagePixels(page);
    // Texel centres lie at half coordinates, hence the shift by 0.5. On a 256-pixel page u = 0.5
    // gives x = 127.5, an even mix of texels 127 and 128.
    const float x = u * static_cast<float>(size) - 0.5f;
    const float y = v * static_cast<float>(size) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        // Repeats the border texel where the 2x2 neighbourhood reaches past the page.
        px = std::clamp(px, 0, size - 1);
        py = std::clamp(py, 0, size - 1);
        return static_cast<float>(pixels[static_cast<std::size_t>(py) * size + px]) / 255.0f;
    };
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

void SampleImage::Draw(const TextLayout& layout, const GlyphAtlas& atlas) {
    for (const GlyphQuad& quad : layout.quads) {
        // Rounds the quad outward to whole pixels and clips it to the image, so the index into
        // _ink stays in range.
        const int left = std::max(0, static_cast<int>(std::floor(quad.position.x)));
        const int right = std::min(_width, static_cast<int>(std::ceil(quad.position.x + quad.position.width)));
        const int bottom = std::max(0, static_cast<int>(std::floor(quad.position.y)));
        const int top = std::min(_height, static_cast<int>(std::ceil(quad.position.y + quad.position.height)));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const float s = (static_cast<float>(x) + 0.5f - quad.position.x) / quad.position.width;
                // Measured from the quad's top edge, because v grows downward in the atlas while y
                // grows upward here.
                const float t =
                    (quad.position.y + quad.position.height - static_cast<float>(y) - 0.5f) / quad.position.height;
                if (s < 0 || s > 1 || t < 0 || t > 1) {
                    continue;
                }
                const float field =
                    SampleField(atlas, quad.page, quad.uv.x + s * quad.uv.width, quad.uv.y + t * quad.uv.height);
                const float coverage = Smoothstep(0.5f - EdgeSoftness, 0.5f + EdgeSoftness, field);
                float& ink = _ink[static_cast<std::size_t>(_height - 1 - y) * _width + x];
                // Keeping the larger value stops overlapping quads from adding up past 1, and lets
                // several layouts be drawn into one image.
                ink = std::max(ink, coverage);
            }
        }
    }
}

float SampleImage::InkAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0.0f;
    }
    return _ink[static_cast<std::size_t>(_height - 1 - y) * _width + x];
}

// Edges are truncated to whole pixels: x = 10.6 with width 5.2 covers pixels 10 to 14. Pixels
// outside the image count as blank, and an empty rectangle gives 0.
float SampleImage::InkShare(const TextRect& rect) const {
    int inked = 0;
    int total = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            inked += InkAt(x, y) > 0.5f ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<float>(inked) / static_cast<float>(total) : 0.0f;
}

bool SampleImage::WritePng(const std::string& path) const {
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte plus one byte per pixel.
    raw.reserve(static_cast<std::size_t>(_width + 1) * _height);
    for (int row = 0; row < _height; ++row) {
        raw.push_back(0); // no filter
        for (int x = 0; x < _width; ++x) {
            const float ink = _ink[static_cast<std::size_t>(row) * _width + x];
            // Inverts ink to brightness: 1 becomes 0 (black), 0 becomes 255 and 0.5 rounds to 128.
            raw.push_back(static_cast<std::uint8_t>(std::lround((1.0f - ink) * 255.0f)));
        }
    }
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(_width));
    PutBigEndian(header, static_cast<std::uint32_t>(_height));
    header.insert(header.end(), {8, 0, 0, 0, 0}); // 8-bit greyscale
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

} // namespace engine::testing
