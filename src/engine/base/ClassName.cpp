/*
 * Demangles the type's name through the C++ ABI and keeps only its last unqualified part; if
 * demangling fails, the raw name goes through the same cut.
 */
#include "engine/base/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {
// Drops every qualifier outside template arguments: "a::b::C<x::Y>" gives "C<x::Y>".
std::string Unqualified(const std::string& full) {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}
}  // namespace

std::string ClassName(const std::type_info& type) {
  int status = 0;
  char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && d ? d : type.name();
  // The demangler allocates with malloc, so the buffer is released with free, which accepts null.
  std::free(d);
  return Unqualified(out);
}
