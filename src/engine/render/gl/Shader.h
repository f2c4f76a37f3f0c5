// Shader: a GL program made from vertex and fragment source, compiled on first use in the current context.
// Sources are GLSL ES 3.00 bodies; the "#version 300 es" line and default precision are prepended.
#pragma once
#include <string>
#include <unordered_map>

class Shader {
 public:
  Shader(std::string vertexSource, std::string fragmentSource, std::string name);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Makes the program current, compiling it first; false (logged once) when compiling fails or no context exists.
  bool Use();
  // Uniform location by name, cached; -1 when the program has none of that name.
  int Uniform(const char* name);
  unsigned program() const { return program_; }
  const std::string& error() const { return error_; }

 private:
  bool Build();
  std::string vertex_, fragment_, name_, error_;
  unsigned program_ = 0;
  int generation_ = 0;
  bool failed_ = false;
  std::unordered_map<std::string, int> uniforms_;
};
