/*
 * Uploads a draw list's vertices to one buffer and draws them as indexed triangles, in list order
 * because blending depends on it. The constructor loads the atlas, links a program for each
 * shading and records the vertex layout. Paint then uploads, binds the light texture and calls
 * Select before each draw call, merging neighbouring batches that share their state. All of it
 * needs a current context.
 */
#include "engine/render/painter.hpp"

#include <epoxy/gl.h>

#include <cstring>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/render/atlas.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/program.hpp"
#include "engine/render/render_texture.hpp"

namespace engine {
namespace {

// Floats per attribute, in the order of Vertex's fields; an entry's index is its attribute
// location. They add up to 29 floats, or 116 bytes. The assertion catches a changed total, but not
// two entries in the wrong order.
constexpr std::array attributeSizes{2, 2, 4, 3, 4, 4, 4, 3, 3};
static_assert(sizeof(DrawList::Vertex) ==
              std::accumulate(attributeSizes.begin(), attributeSizes.end(), 0) * sizeof(float));

/// By `Shading`.
constexpr std::array variantPreambles{"", "#define LIT\n", "#define LIT\n#define EFFECTS\n"};

// Two triangles that share the diagonal from corner 0 to corner 2. For the second quad Reserve
// makes them 4, 5, 6 and 4, 6, 7.
constexpr std::array<GLuint, 6> quadIndices{0, 1, 2, 0, 2, 3};
constexpr int lightUnit = 1;

// While a buffer is bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

GlObject LoadAtlas() {
    const Atlas& atlas = Atlas::Get();
    GlObject texture = GlObject::Texture();
    // Blending two levels would double the cost of every pixel. Leaning to the larger one keeps pictures crisp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.3f);
    // Without this limit OpenGL expects levels down to a single pixel and treats a shorter chain
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, atlas.mipLevels - 1);
    for (int level = 0; level < atlas.mipLevels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, atlas.width >> level, atlas.height >> level, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }

    // Strip by strip: touching a second atlas's worth of fresh memory would double the time that this takes.
    constexpr int stripRows = 64;
    std::vector<unsigned char> strip;
    for (int level = 0; level < atlas.mipLevels; ++level) {
        for (int row = 0; row < atlas.height >> level; row += stripRows) {
            // The last strip may be shorter: a level of 100 rows is read as 64 and 36.
            const int rows = std::min(stripRows, (atlas.height >> level) - row);
            atlas.ReadRows(level, row, rows, strip);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, atlas.width >> level, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            strip.data());
        }
    }
    return texture;
}

bool SharesState(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.shading == b.shading && a.texture == b.texture && a.clip == b.clip;
}

}  // namespace

Painter::Painter() : atlas(LoadAtlas()) {
    const std::string preamble = Graphics::IsSoftware() ? "#define SOFTWARE\n" : "";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        GlObject program = LinkProgram("sprite.vert", "sprite.frag", preamble + variantPreambles[i]);
        // glUniform1i writes to the program in use, so this has to come first.
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "halfLight"), lightUnit);
        variants[i].viewUniform = glGetUniformLocation(program, "view");
        // Moved last, because `program` holds no name afterwards.
        variants[i].program = std::move(program);
    }

    // The vertex array records the index buffer and the attribute pointers bound below, so it must
    // be bound before them.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    std::size_t offset = 0;
    for (GLuint i = 0; i < attributeSizes.size(); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributeSizes[i], GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex), BufferOffset(offset));
        offset += attributeSizes[i] * sizeof(float);
    }
}

int Painter::Paint(const DrawList& list, const RenderTexture* halfLight) {
    if (list.Vertices().empty()) return 0;
    Upload(list.Vertices());
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added whole, and its alpha only decides how much of
    // the ground remains. A colour with alpha 0 purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + lightUnit);
    glBindTexture(GL_TEXTURE_2D, halfLight ? halfLight->GlName() : 0);
    // Select binds its texture to whichever unit is active, so unit 0 must be active again before
    // the loop.
    glActiveTexture(GL_TEXTURE0);

    int drawCalls = 0;
    std::size_t firstQuad = 0, quads = 0;
    const auto& batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        quads += batches[i].quadCount;
        // Quads pile up while the next batch shares the state. Two such batches of 3 and 2 quads
        // become one call with 30 indices, and the following call starts at byte 5 * 24 = 120.
        if (quads == 0 || (i + 1 < batches.size() && SharesState(batches[i], batches[i + 1]))) continue;

        Select(batches[i], list.View());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * quadIndices.size()), GL_UNSIGNED_INT,
                       BufferOffset(firstQuad * sizeof quadIndices));
        firstQuad += std::exchange(quads, 0);
        ++drawCalls;
    }
    // A clip left on by the last batch would crop whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return drawCalls;
}

void Painter::Upload(const std::vector<DrawList::Vertex>& vertices) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Reserving twice the need keeps a slowly growing list from reallocating at each step: 100
    // quads make room for 200.
    if (vertices.size() / 4 > quadCapacity) Reserve(vertices.size() / 4 * 2);

    // Asking for a new buffer each time would have a software renderer allocate and clear a megabyte.
    const std::span bytes = std::as_bytes(std::span(vertices));
    void* buffer =
        glMapBufferRange(GL_ARRAY_BUFFER, 0, std::ssize(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!buffer) throw std::runtime_error("The graphics driver is out of memory");
    std::memcpy(buffer, bytes.data(), bytes.size());
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void Painter::Reserve(std::size_t quads) {
    quadCapacity = quads;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(DrawList::Vertex)), nullptr,
                 GL_STREAM_DRAW);
    // The indices depend only on the number of quads, so they are rewritten just when the capacity
    // grows.
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < quads; ++quad) {
        for (const GLuint corner : quadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Painter::Select(const DrawList::Batch& batch, const Rect& view) {
    const Variant& variant = variants[static_cast<std::size_t>(batch.shading)];
    // Maps the view to OpenGL's range from -1 to 1. For a view from x 10 to 30 the scale is 0.1
    // and the shift -2, so 10 lands on -1 and 30 on 1.
    const Vec2 scale = Vec2::All(2.f) / view.Size();
    const Vec2 shift = -view.Center() * scale;
    glUseProgram(variant.program);
    glUniform4f(variant.viewUniform, scale.x, scale.y, shift.x, shift.y);
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->GlName() : atlas);

    if (!batch.clip) return glDisable(GL_SCISSOR_TEST);
    const int left = RoundToInt(batch.clip->min.x), bottom = RoundToInt(batch.clip->min.y);
    glEnable(GL_SCISSOR_TEST);
    // Rounding the edges, not the size, lets clips that touch meet without a gap. OpenGL rejects
    // negative sizes, so an inverted clip becomes an empty one.
    glScissor(left, bottom, std::max(RoundToInt(batch.clip->max.x) - left, 0),
              std::max(RoundToInt(batch.clip->max.y) - bottom, 0));
}

}  // namespace engine
