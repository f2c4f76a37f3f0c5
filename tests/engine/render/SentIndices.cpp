/*
 * Interposes glDrawElements, adding each call's index count to a running total before forwarding
 * the draw unchanged.
 */
#include "SentIndices.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {
long g_indices = 0;
}  // namespace

long SentIndices::Count() { return g_indices; }

extern "C" {
GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  // RTLD_NEXT looks past this definition; finding itself would recurse without end.
  static const auto next =
      reinterpret_cast<void (*)(GLenum, GLsizei, GLenum, const void*)>(dlsym(RTLD_NEXT, "glDrawElements"));
  g_indices += count;
  next(mode, count, type, indices);
}
}
