// The player-visible message of every failure code: the server's codes and the client's own, built once on first
// use. The configuration archive may add codes or replace messages at start-up (AddMoreException).
#pragma once
#include <cstdint>
#include <map>
#include <string>

class ManagedException {
 public:
  static ManagedException& getInstance();
  // The message of `id`, or "未定义异常" for a code the table lacks.
  static std::string get(int32_t id);
  static void AddMoreException(int32_t key, std::string value);

 private:
  ManagedException();
  std::map<int32_t, std::string> dict_;
};

namespace GeneratedException {
void Add(std::map<int32_t, std::string>& dict);
}
