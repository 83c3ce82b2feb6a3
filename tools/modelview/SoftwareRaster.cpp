/*
 * Renders a mesh on the CPU without any graphics device. Positions are projected onto the camera's
 * axes, scaled to fit the tile, and filled triangle by triangle into a depth-tested grid that is
 * finer than the image by the supersampling factor. The grid is then averaged down over whatever
 * the image already holds. There is no perspective divide, so weights that are linear on the
 * screen are exact for depth, normals and colours. Colours stay linear throughout and may pass 1.
 */
#include "tools/modelview/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace modelview {

namespace {

constexpr float FrameMargin = 0.08f;                                              // of the tile on every side
const glm::vec3 KeyLightTowards = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.4f)); // from the upper left front
const glm::vec3 KeyColor(1.0f, 0.93f, 0.82f);
const glm::vec3 SkyColor(0.42f, 0.47f, 0.56f);
const glm::vec3 GroundColor(0.3f, 0.26f, 0.22f);

glm::vec3 V(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

// Three perpendicular unit axes. `forward` points away from the viewer, so a dot product with it
// is a depth that grows with distance.
struct Camera {
    glm::vec3 right, up, forward;
};

// With yaw and pitch at 0, forward is (0, 0, 1), right is (1, 0, 0) and up is (0, 1, 0); the order
// of the cross products gives these signs.
Camera MakeCamera(const ViewAngle& view) {
    const float yaw = glm::radians(view.yawDegrees);
    const float pitch = glm::radians(view.pitchDegrees);
    // Looking towards the back left corner from the front right, tilted down.
    const glm::vec3 forward(-std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    return {right, glm::cross(forward, right), forward};
}

// Expects a unit normal. One pointing straight up takes the whole sky colour, one pointing down
// the whole ground colour and a level one half of each.
glm::vec3 Shade(const glm::vec3& albedo, const glm::vec3& normal) {
    const float key = std::max(0.0f, glm::dot(normal, KeyLightTowards));
    const float skyShare = normal.y * 0.5f + 0.5f;
    const glm::vec3 ambient = glm::mix(GroundColor, SkyColor, skyShare);
    return albedo * (KeyColor * key + ambient);
}

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to b
// with y up. For (0,0), (1,0), (0,1) it is 1.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

void DrawMesh(const engine::Mesh& mesh, const ViewAngle& view, int supersample, Image& image) {
    const Camera camera = MakeCamera(view);
    const int w = image.width * supersample;
    const int h = image.height * supersample;
    std::vector<glm::vec3> screen; // x right, y up, z depth
    // The bounds start inside out, so the first vertex sets both of them.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(-std::numeric_limits<float>::max());
    for (const engine::Vector3& p : mesh.Positions()) {
        const glm::vec3 q(glm::dot(V(p), camera.right), glm::dot(V(p), camera.up), glm::dot(V(p), camera.forward));
        screen.push_back(q);
        lo = glm::min(lo, glm::vec2(q));
        hi = glm::max(hi, glm::vec2(q));
    }
    if (screen.empty()) {
        return;
    }
    // The floor keeps a mesh that is flat or a single point in this view from dividing by zero.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    // The smaller of the two scales fits both directions and keeps the proportions. A 320-pixel
    // tile at 3 samples is 960 wide, of which the mesh may span 84%, about 806.
    const float scale =
        std::min(w * (1.0f - 2.0f * FrameMargin) / extent.x, h * (1.0f - 2.0f * FrameMargin) / extent.y);
    const glm::vec2 centre = (lo + hi) * 0.5f;
    for (glm::vec3& q : screen) {
        q.x = (q.x - centre.x) * scale + w * 0.5f;
        q.y = (q.y - centre.y) * scale + h * 0.5f;
    }

    std::vector<float> depth(static_cast<std::size_t>(w * h), std::numeric_limits<float>::max());
    // A negative red marks a sample that no triangle has covered; the averaging below tests for
    // it.
    std::vector<glm::vec3> colour(static_cast<std::size_t>(w * h), glm::vec3(-1.0f));
    const auto& indices = mesh.Indices();
    const auto& normals = mesh.Normals();
    const auto& colours = mesh.Colors();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        const glm::vec2 a(screen[i0]), b(screen[i1]), c(screen[i2]);
        const float area = Edge(a, b, c);
        // This also drops triangles of no area, by which the weights below would be divided.
        if (area <= 0.0f) {
            continue; // the front winds counter-clockwise as seen
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                // Each corner's weight is the area opposite it over the whole, so the three sum to
                // 1 and a negative one means the sample lies outside.
                const float wa = Edge(b, c, p) / area, wb = Edge(c, a, p) / area, wc = Edge(a, b, p) / area;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                    continue;
                }
                const float z = wa * screen[i0].z + wb * screen[i1].z + wc * screen[i2].z;
                const std::size_t at = static_cast<std::size_t>(y * w + x);
                // At equal depth the triangle drawn first stays.
                if (z >= depth[at]) {
                    continue;
                }
                depth[at] = z;
                const auto normal = [&](std::uint32_t i) { return normals.empty() ? -camera.forward : V(normals[i]); };
                const auto albedo = [&](std::uint32_t i) {
                    return colours.empty() ? glm::vec3(1.0f) : glm::vec3(colours[i].r, colours[i].g, colours[i].b);
                };
                // The tiny offset keeps the normalisation defined when the weighted normals cancel
                // out.
                const glm::vec3 n =
                    glm::normalize(wa * normal(i0) + wb * normal(i1) + wc * normal(i2) + glm::vec3(1e-9f));
                colour[at] = Shade(wa * albedo(i0) + wb * albedo(i1) + wc * albedo(i2), n);
            }
        }
    }
    const float share = 1.0f / static_cast<float>(supersample * supersample);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            glm::vec3 sum(0.0f);
            // Read before the pixel is overwritten, because uncovered samples count as background:
            // with 3 of 9 samples covered, the mesh gives a third of the colour.
            const engine::Color background = image.At(x, y);
            for (int sy = 0; sy < supersample; ++sy) {
                for (int sx = 0; sx < supersample; ++sx) {
                    const int row = h - 1 - (y * supersample + sy); // the raster counts up, the image down
                    const glm::vec3 c = colour[static_cast<std::size_t>(row * w + x * supersample + sx)];
                    sum += c.x < 0.0f ? glm::vec3(background.r, background.g, background.b) : c;
                }
            }
            sum *= share;
            image.At(x, y) = {sum.x, sum.y, sum.z, 1.0f};
        }
    }
}

} // namespace modelview
