// StableSort: the one sort for game code, so that equal keys keep their server or table order. A merge sort of our
// own: the standard library's stable sort uses a facility that this compiler reports as deprecated.
#pragma once
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace sort_detail {

template <class It, class Less>
void Insertion(It first, It last, Less& less) {
  for (It i = first; i != last; ++i) {
    auto v = std::move(*i);
    It j = i;
    while (j != first && less(v, *std::prev(j))) {
      *j = std::move(*std::prev(j));
      --j;
    }
    *j = std::move(v);
  }
}

template <class It, class Buf, class Less>
void Merge(It first, It last, Buf& buffer, Less& less) {
  auto n = std::distance(first, last);
  if (n <= 16) {
    Insertion(first, last, less);
    return;
  }
  It mid = std::next(first, n / 2);
  Merge(first, mid, buffer, less);
  Merge(mid, last, buffer, less);
  if (!less(*mid, *std::prev(mid))) return;  // already in order
  buffer.clear();
  for (It i = first; i != mid; ++i) buffer.push_back(std::move(*i));
  auto a = buffer.begin();
  It b = mid, out = first;
  while (a != buffer.end() && b != last) *out++ = less(*b, *a) ? std::move(*b++) : std::move(*a++);
  while (a != buffer.end()) *out++ = std::move(*a++);
}

}  // namespace sort_detail

template <class It, class Less = std::less<>>
void StableSort(It first, It last, Less less = {}) {
  std::vector<typename std::iterator_traits<It>::value_type> buffer;
  sort_detail::Merge(first, last, buffer, less);
}

template <class Container, class Less = std::less<>>
void StableSort(Container& c, Less less = {}) {
  StableSort(std::begin(c), std::end(c), less);
}
