#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

// A picture held by a renderer, which must outlive it.
class Texture {
public:
    virtual ~Texture() = default;
};

enum class Blend {
    normal,
    subtract,  // multiplies the target's opacity by 1 minus the source's, and keeps its colour
    replace,
};

struct Uniform {
    std::string name;
    std::vector<float> values;  // one or two
};

// A fragment shader and its inputs. It is given `varying vec2 v_texcoord`.
struct ShaderPass {
    const std::string* source = nullptr;
    std::string sampler;
    std::vector<Uniform> uniforms;
};

struct DrawState {
    Texture* target = nullptr;
    const Texture* texture = nullptr;
    Blend blend = Blend::normal;
    bool smooth = false;
    const ShaderPass* shader = nullptr;
    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    float x, y;  // pixels of the target
    float u, v;  // 0 to 1 across the texture
    Color color;
};

// Puts triangles on textures. The game runs the same without one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual std::unique_ptr<Texture> upload(const Image& image) = 0;
    virtual std::unique_ptr<Texture> make_target(Size size) = 0;
    virtual void clear(Texture& target, Color color) = 0;
    virtual void draw(const DrawState& state, std::span<const Vertex> triangles) = 0;
    virtual Image read(Texture& target) = 0;
};

}  // namespace platform
