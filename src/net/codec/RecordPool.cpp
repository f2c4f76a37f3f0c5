#include "net/codec/RecordPool.h"

#include <new>
#include <vector>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MB_POOL_OFF 1  // the address sanitizer must see every block freed
#endif
#endif

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 32;            // blocks up to 512 bytes are kept
constexpr size_t kKeepPerClass = 1 << 14;  // beyond that many free blocks of a size, they go back

struct FreeBlock {
  FreeBlock* next;
};

// The free lists of one thread; what is left on them goes back when the thread ends.
struct Lists {
  FreeBlock* head[kClasses] = {};
  size_t count[kClasses] = {};
  ~Lists() {
    for (size_t c = 0; c < kClasses; ++c)
      while (FreeBlock* b = head[c]) {
        head[c] = b->next;
        ::operator delete(b);
      }
  }
};

thread_local Lists t_lists;

size_t ClassOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

namespace RecordPool {

void* Allocate(size_t bytes) {
#ifndef MB_POOL_OFF
  size_t c = ClassOf(bytes);
  if (c < kClasses) {
    if (FreeBlock* b = t_lists.head[c]) {
      t_lists.head[c] = b->next;
      --t_lists.count[c];
      return b;
    }
    return ::operator new((c + 1) * kGrain);
  }
#endif
  return ::operator new(bytes);
}

void Deallocate(void* p, size_t bytes) noexcept {
#ifndef MB_POOL_OFF
  size_t c = ClassOf(bytes);
  if (c < kClasses && t_lists.count[c] < kKeepPerClass) {
    auto* b = static_cast<FreeBlock*>(p);
    b->next = t_lists.head[c];
    t_lists.head[c] = b;
    ++t_lists.count[c];
    return;
  }
#endif
  ::operator delete(p);
}

}  // namespace RecordPool
