#include "net/codec/RecordPool.h"

#include <new>

namespace {

// The address sanitizer must see every block freed, so it gets the general allocator alone.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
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

[[maybe_unused]] size_t ClassOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

namespace RecordPool {

void* Allocate(size_t bytes) {
  size_t c = ClassOf(bytes);
  if (kPooled && c < kClasses) {
    if (FreeBlock* b = t_lists.head[c]) {
      t_lists.head[c] = b->next;
      --t_lists.count[c];
      return b;
    }
    return ::operator new((c + 1) * kGrain);
  }
  return ::operator new(bytes);
}

void Deallocate(void* p, size_t bytes) noexcept {
  size_t c = ClassOf(bytes);
  if (kPooled && c < kClasses && t_lists.count[c] < kKeepPerClass) {
    auto* b = static_cast<FreeBlock*>(p);
    b->next = t_lists.head[c];
    t_lists.head[c] = b;
    ++t_lists.count[c];
    return;
  }
  ::operator delete(p);
}

}  // namespace RecordPool
