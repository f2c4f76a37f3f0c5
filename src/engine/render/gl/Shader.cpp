/*
 * Compiles and links a GLSL program on first use and caches its uniform locations. Use is the
 * entry point: it notices a changed context generation, builds when there is no program, and makes
 * the program current. Build and Compile leave GL's log in error_ for Use to report.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/render/gl/GlContext.h"

namespace {

unsigned Compile(GLenum kind, const std::string& body, std::string& error) {
  // GLSL wants the version directive first, so source bodies must not carry their own.
  std::string text = "#version 300 es\nprecision highp float;\nprecision mediump int;\n" + body;
  unsigned s = glCreateShader(kind);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource, std::string name)
    : vertex_(std::move(vertexSource)), fragment_(std::move(fragmentSource)), name_(std::move(name)) {}

Shader::~Shader() {
  if (program_ && generation_ == GlContext::Generation() && GlContext::Current()) glDeleteProgram(program_);
}

bool Shader::Build() {
  unsigned vs = Compile(GL_VERTEX_SHADER, vertex_, error_);
  // The fragment stage is skipped after a vertex failure, so error_ keeps the vertex log.
  unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment_, error_) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked here; GL frees it along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error_ = log;
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  generation_ = GlContext::Generation();
  // Locations hold for one linked program only.
  uniforms_.clear();
  return true;
}

bool Shader::Use() {
  if (!GlContext::Current()) return false;
  if (program_ && generation_ != GlContext::Generation()) program_ = 0, failed_ = false;
  if (!program_ && !failed_ && !Build()) {
    // Remembering the failure keeps a broken shader from being compiled and logged on every draw.
    failed_ = true;
    EngineLog::Error("shader " + name_ + " does not compile: " + error_);
  }
  if (!program_) return false;
  glUseProgram(program_);
  return true;
}

int Shader::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  // Unknown names are cached as -1 too, which glUniform calls ignore.
  int loc = program_ ? glGetUniformLocation(program_, name) : -1;
  uniforms_.emplace(name, loc);
  return loc;
}
