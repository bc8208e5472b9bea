#pragma once

#include <map>

#include "platform/renderer.h"

namespace platform {

// Draws with OpenGL ES 2, in the context that is current when it is made. Its objects go with
// that context.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    std::unique_ptr<Texture> upload(const Image& image) override;
    std::unique_ptr<Texture> make_target(Size size) override;
    void clear(Texture& target, Color color) override;
    void draw(const DrawState& state, std::span<const Vertex> triangles) override;
    Image read(Texture& target) override;

    // Puts a finished frame, or just black, in the window's own buffer.
    void show(const Texture* frame, Size window);
    void finish();  // waits until all that was asked for is drawn

private:
    unsigned program_for(const ShaderPass* shader);
    void submit(const DrawState& state, Point target_size, std::span<const Vertex> triangles);

    unsigned plain_program_ = 0;
    std::map<const std::string*, unsigned> programs_;
};

}  // namespace platform
