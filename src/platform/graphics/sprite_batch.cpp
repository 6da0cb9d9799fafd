#include "platform/graphics/sprite_batch.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <string>

#include "base/error.h"

namespace Orrindel::Platform {
namespace {

constexpr size_t kMaxQuads = 8192;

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
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, X)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, U)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, R)));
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

  const Texture* texture = nullptr;
  std::optional<Rect> clip;
  auto flush = [&] {
    if (vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture->GlId());
    if (clip) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(int(std::floor(clip->X)), int(std::floor(clip->Y)), int(std::ceil(clip->Width)),
                int(std::ceil(clip->Height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data());
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    vertices.clear();
  };
  for (const auto& item : list.Items()) {
    for (size_t i = item.First; i < item.First + item.Count; ++i) {
      const auto& quad = list.Quads()[i];
      if (quad.Page != texture || quad.Clip != clip || vertices.size() >= kMaxQuads * 4) {
        flush();
        texture = quad.Page;
        clip = quad.Clip;
      }
      vertices.insert(vertices.end(), quad.Corners.begin(), quad.Corners.end());
    }
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace Orrindel::Platform
