#include "platform/graphics/sprite_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error.h"

namespace Orrindel::Platform {
namespace {

constexpr size_t kMaxQuads = 8192;
// How many batches back a quad may look for one of its texture; bounds the work on long lists.
constexpr size_t kLookBack = 16;

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): an offset, never followed
}

struct Box {
  float X0, Y0, X1, Y1;
  bool Overlaps(const Box& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
  void Add(const Box& o) {
    X0 = std::min(X0, o.X0), Y0 = std::min(Y0, o.Y0), X1 = std::max(X1, o.X1), Y1 = std::max(Y1, o.Y1);
  }
};

Box BoxOf(const std::array<Vertex, 4>& corners) {
  Box box{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (const Vertex& v : corners) box.Add({v.X, v.Y, v.X, v.Y});
  return box;
}

struct Batch {
  const Texture* Page;
  std::optional<Rect> Clip;
  Box Bounds;
  size_t Count = 0, First = 0;  // quads, and and where the batch's quads begin among all
};

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform float uGrey;
out vec4 fragColour;
void main() {
  vec4 colour = texture(uTexture, vUv) * vColour;
  float luminance = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
  fragColour = vec4(mix(colour.rgb, vec3(luminance), uGrey), colour.a);
}
)";

unsigned Compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw InvalidOperationError(std::string("The sprite shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

SpriteBatch::SpriteBatch() {
  unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  projectionLocation = glGetUniformLocation(program, "uProjection");
  greyLocation = glGetUniformLocation(program, "uGrey");
  textureLocation = glGetUniformLocation(program, "uTexture");

  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, X)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, U)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, R)));
  std::vector<uint16_t> indices;
  indices.reserve(kMaxQuads * 6);
  for (uint16_t q = 0; q < kMaxQuads; ++q) {
    uint16_t b = uint16_t(q * 4);
    for (uint16_t i : {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)}) indices.push_back(i);
  }
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
}

void SpriteBatch::Draw(const DrawList& list, const Mat4& projection, float grey) {
  if (list.Quads().empty()) return;
  glUseProgram(program);
  float m[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) m[c * 4 + r] = r == 2 ? 0.f : float(projection.M[size_t(r)][size_t(c)]);
  // Depth is settled by sorting, so clip z is always 0 and no camera distance can clip a sprite.
  glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, m);
  glUniform1f(greyLocation, grey);
  glUniform1i(textureLocation, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);

  // Quads gather into batches of one texture and clip. A quad joins an earlier batch of its texture when it
  // overlaps nothing drawn after that batch, so drawing it earlier cannot change what shows.
  const auto& quads = list.Quads();
  std::vector<Batch> batches;
  std::vector<uint32_t> batchOf;  // per quad in drawing order
  std::vector<uint32_t> order;    // the quads in drawing order
  order.reserve(quads.size());
  batchOf.reserve(quads.size());
  for (const auto& item : list.Items())
    for (size_t i = item.First; i < item.First + item.Count; ++i) order.push_back(uint32_t(i));
  for (uint32_t i : order) {
    const auto& quad = quads[i];
    Box box = BoxOf(quad.Corners);
    size_t target = batches.size();
    for (size_t b = batches.size(); b-- > 0 && batches.size() - b <= kLookBack;) {
      if (batches[b].Page == quad.Page && batches[b].Clip == quad.Clip) {
        target = b;
        break;
      }
      if (batches[b].Bounds.Overlaps(box)) break;
    }
    if (target == batches.size())
      batches.push_back({quad.Page, quad.Clip, box});
    else
      batches[target].Bounds.Add(box);
    ++batches[target].Count;
    batchOf.push_back(uint32_t(target));
  }
  // The vertices batch by batch, each batch's quads in their drawing order.
  std::vector<size_t> next(batches.size());
  for (size_t b = 0, at = 0; b < batches.size(); at += batches[b].Count, ++b) batches[b].First = next[b] = at;
  vertices.resize(order.size() * 4);
  for (size_t k = 0; k < order.size(); ++k) {
    const auto& corners = quads[order[k]].Corners;
    std::copy(corners.begin(), corners.end(), vertices.begin() + std::ptrdiff_t(next[batchOf[k]]++ * 4));
  }
  // Uploaded in chunks that the index buffer can address, each in new storage: writing into the storage of a
  // batch still being drawn makes the driver wait for it, and with a software rasteriser that wait is the whole
  // of the earlier batches' drawing.
  for (size_t chunk = 0; chunk < order.size(); chunk += kMaxQuads) {
    size_t end = std::min(order.size(), chunk + kMaxQuads);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr((end - chunk) * 4 * sizeof(Vertex)), vertices.data() + chunk * 4,
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
      size_t from = std::max(batch.First, chunk), to = std::min(batch.First + batch.Count, end);
      if (from >= to) continue;
      glBindTexture(GL_TEXTURE_2D, batch.Page->GlId());
      if (batch.Clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(int(std::floor(batch.Clip->X)), int(std::floor(batch.Clip->Y)), int(std::ceil(batch.Clip->Width)),
                  int(std::ceil(batch.Clip->Height)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glDrawElements(GL_TRIANGLES, GLsizei((to - from) * 6), GL_UNSIGNED_SHORT,
                     BufferOffset((from - chunk) * 6 * sizeof(uint16_t)));
      ++drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace Orrindel::Platform
