/*
 * Defines GL entry points that the test program's own calls reach first; each notes what it needs
 * about bindings and queued draws, then passes its arguments on unchanged. A clear or draw marks
 * the bound draw frame buffer as pending, and a blit or read-back touching that one counts a
 * hand-over and drops the mark. The total is never reset, so a test takes the difference of two
 * readings.
 */
#include "HandOvers.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {
GLuint g_draw = 0, g_read = 0;
bool g_pending = false;
GLuint g_pendingIn = 0;
long g_handOvers = 0;

// RTLD_NEXT searches past the object holding this code; a plain lookup could find the wrapper
// itself and recurse without end.
template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
void Drawing() {
  // Binding alone counts nothing: draws into 1, 2 and 2 again count once, at the first draw into
  // 2, which is then the pending one.
  if (g_pending && g_pendingIn != g_draw) ++g_handOvers;
  g_pending = true, g_pendingIn = g_draw;
}
void Copying(GLuint from, GLuint to) {
  // With the mark dropped, a second copy straight after counts nothing.
  if (g_pending && (g_pendingIn == from || g_pendingIn == to)) ++g_handOvers, g_pending = false;
}
}  // namespace

long HandOvers::Count() { return g_handOvers; }

extern "C" {
GL_APICALL void GL_APIENTRY glBindFramebuffer(GLenum target, GLuint framebuffer) {
  static const auto next = Next<void (*)(GLenum, GLuint)>("glBindFramebuffer");
  // GL_FRAMEBUFFER binds both points, so both tests must run.
  if (target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER) g_draw = framebuffer;
  if (target == GL_FRAMEBUFFER || target == GL_READ_FRAMEBUFFER) g_read = framebuffer;
  next(target, framebuffer);
}
GL_APICALL void GL_APIENTRY glClear(GLbitfield mask) {
  static const auto next = Next<void (*)(GLbitfield)>("glClear");
  Drawing();
  next(mask);
}
GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  static const auto next = Next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
  Drawing();
  next(mode, first, count);
}
GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  static const auto next = Next<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
  Drawing();
  next(mode, count, type, indices);
}
GL_APICALL void GL_APIENTRY glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                                                const void* indices) {
  static const auto next = Next<void (*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*)>("glDrawRangeElements");
  Drawing();
  next(mode, start, end, count, type, indices);
}
GL_APICALL void GL_APIENTRY glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0,
                                              GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) {
  static const auto next =
      Next<void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum)>("glBlitFramebuffer");
  Copying(g_read, g_draw);
  next(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
}
GL_APICALL void GL_APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                                         void* pixels) {
  static const auto next = Next<void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>("glReadPixels");
  // A read-back has no destination frame buffer, so the source stands for both.
  Copying(g_read, g_read);
  next(x, y, width, height, format, type, pixels);
}
}
