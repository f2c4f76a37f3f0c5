// StableSort: the one sort for game code, so that equal keys keep their server or table order.
#pragma once
#include <algorithm>
#include <functional>

// libstdc++ 12's stable_sort uses get_temporary_buffer, which clang 19 reports as deprecated; this is the one
// place that silences it.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
template <class Container, class Less = std::less<>>
void StableSort(Container& c, Less less = {}) {
  std::stable_sort(c.begin(), c.end(), less);
}
template <class It, class Less = std::less<>>
void StableSort(It first, It last, Less less = {}) {
  std::stable_sort(first, last, less);
}
#pragma clang diagnostic pop
