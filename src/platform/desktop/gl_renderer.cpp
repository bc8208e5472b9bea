/*
 * Draws textured triangles with OpenGL ES 2 onto textures, and finally puts one texture in the
 * window. Callers upload images or make targets; draw() and show() bind where the pixels go and
 * then share submit(), which sets the program, blend and filter anew on each call, so no draw
 * relies on what the last one left. Sizes are in pixels, and the vertex shader turns them into
 * OpenGL's range of -1 to 1. All of it needs the renderer's context to be current.
 */
#include "platform/desktop/gl_renderer.h"

#include <array>

#include <GLES2/gl2.h>

#include "platform/error.h"
#include "platform/window.h"

namespace platform {

namespace {

// Textures keep their top row first; only the window's buffer is upside down, which a negative
// height undoes.
constexpr const char* vertex_shader = R"(
attribute vec2 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
uniform vec2 u_size;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(2.0 * a_position / u_size - sign(u_size), 0.0, 1.0);
    v_texcoord = a_texcoord;
    v_color = a_color;
})";

// High precision is optional for fragment shaders in OpenGL ES 2, so it is used only where
// offered.
constexpr const char* plain_shader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texcoord) * v_color; })";

// These slots are the same in every program, so the arrays enabled once in the constructor serve
// all of them.
enum Attribute : GLuint { position, texcoord, color };

class GlTexture : public Texture {
public:
    GlTexture(Size extent, const Color* pixels) : size(extent) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // OpenGL ES 2 needs clamping for sizes that are not powers of two, and the default
        // shrinking filter needs mipmaps, which are not made here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override {
        // Uploaded images have framebuffer 0, which OpenGL ignores when deleting.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &name);
    }

    Size size;
    GLuint name = 0;
    GLuint framebuffer = 0;
};

// The cast is unchecked: pass only textures made by a GlRenderer.
const GlTexture& gl(const Texture& texture) { return static_cast<const GlTexture&>(texture); }

Size bind_target(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, gl(target).framebuffer);
    glViewport(0, 0, gl(target).size.width, gl(target).size.height);
    return gl(target).size;
}

void attach_shader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        std::array<char, 512> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        const std::string message = log.data();
        throw FatalError("a shader does not compile: " + message.substr(0, message.find('\n')));
    }
    glAttachShader(program, shader);
    // OpenGL only marks the shader here and keeps it until the program lets go of it.
    glDeleteShader(shader);
}

GLuint link_program(const char* fragment_shader) {
    const GLuint program = glCreateProgram();
    attach_shader(program, GL_VERTEX_SHADER, vertex_shader);
    attach_shader(program, GL_FRAGMENT_SHADER, fragment_shader);
    // The slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, texcoord, "a_texcoord");
    glBindAttribLocation(program, color, "a_color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) throw FatalError("a shader does not link");
    return program;
}

void set_blend(Blend blend) {
    if (blend == Blend::replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == Blend::subtract) {
        // Leaves colour alone and thins the alpha: 0.8 under a source of 0.25 becomes 0.6.
        glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Alpha has its own factors so that layers add up: 0.5 over 0.5 gives 0.75, where the
        // colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void set_inputs(GLuint program, const ShaderPass& pass) {
    glUniform1i(glGetUniformLocation(program, pass.sampler.c_str()), 0);
    for (const Uniform& uniform : pass.uniforms) {
        // Two values make a vec2; otherwise only the first is sent, as a float. A name the program
        // lacks gets location -1, which OpenGL ignores.
        const GLint location = glGetUniformLocation(program, uniform.name.c_str());
        (uniform.values.size() == 2 ? glUniform2fv : glUniform1fv)(location, 1,
                                                                   uniform.values.data());
    }
}

void clear_to(Color color) {
    const auto level = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    glClearColor(level(color.red), level(color.green), level(color.blue), level(color.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlRenderer::GlRenderer() : plain_program_(link_program(plain_shader)) {
    // Dithering is on by default and could alter colours slightly.
    glDisable(GL_DITHER);
    for (const GLuint attribute : {position, texcoord, color}) glEnableVertexAttribArray(attribute);
}

std::unique_ptr<Texture> GlRenderer::upload(const Image& image) {
    return std::make_unique<GlTexture>(image.size, image.pixels.data());
}

std::unique_ptr<Texture> GlRenderer::make_target(Size size) {
    auto target = std::make_unique<GlTexture>(size, nullptr);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("OpenGL cannot draw on a surface of " + std::to_string(size.width) +
                         " by " + std::to_string(size.height) + " pixels");
    }
    // New storage has undefined content; the framebuffer is still bound, so this clears it.
    clear_to(colors::black);
    return target;
}

void GlRenderer::clear(Texture& target, Color color) {
    bind_target(target);
    clear_to(color);
}

void GlRenderer::draw(const DrawState& state, std::span<const Vertex> triangles) {
    const Size size = bind_target(*state.target);
    submit(state, {1.0 * size.width, 1.0 * size.height}, triangles);
}

Image GlRenderer::read(Texture& target) {
    const Size size = bind_target(target);
    // Rows come out top first, as targets are drawn that way, so nothing is flipped.
    Image image{size, std::vector<Color>(static_cast<std::size_t>(size.width) * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void GlRenderer::show(const Texture* frame, Size window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.width, window.height);
    clear_to(colors::black);
    if (frame == nullptr) return;

    const Box area = picture_area(window);
    const auto corner = [&](float u, float v) {
        return Vertex{static_cast<float>(area.left + u * area.width()),
                      static_cast<float>(area.top + v * area.height()), u, v, colors::white};
    };
    const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1),
                               corner(0, 0), corner(1, 1), corner(0, 1)};
    // A negative height turns the picture over: with 480, y = 0 lands at 1, the top in OpenGL, and
    // y = 480 at -1.
    submit({.texture = frame, .blend = Blend::replace}, {1.0 * window.width, -1.0 * window.height},
           triangles);
}

void GlRenderer::finish() { glFinish(); }

unsigned GlRenderer::program_for(const ShaderPass* shader) {
    if (shader == nullptr) return plain_program_;
    // Programs are kept by the address of the source string, so that string must stay in place and
    // unchanged. A new entry starts at 0, which is no program's name, so it is linked on first
    // use.
    unsigned& program = programs_[shader->source];
    if (program == 0) program = link_program(shader->source->c_str());
    return program;
}

void GlRenderer::submit(const DrawState& state, Point target_size,
                        std::span<const Vertex> triangles) {
    const GLuint program = program_for(state.shader);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_size"), static_cast<float>(target_size.x),
                static_cast<float>(target_size.y));
    if (state.shader != nullptr) set_inputs(program, *state.shader);
    set_blend(state.blend);

    const GLint filter = state.smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, gl(*state.texture).name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    // Needs at least one vertex. With no buffer bound, OpenGL reads straight from this memory
    // during the draw, so the span need not outlive the call.
    const Vertex& first = triangles.front();
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(texcoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    // Scales each colour byte to between 0 and 1, so 255 arrives as 1.0.
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace platform
