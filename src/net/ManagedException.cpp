/*
 * Keeps one process-wide map from failure code to message, filled by the constructor and read
 * through get; a later write under the same code replaces the earlier text.
 */
#include "net/ManagedException.h"

ManagedException::ManagedException() {
  GeneratedException::Add(dict_);
  const std::pair<int32_t, const char*> own[] = {{1, "背包错误"},           {2, "登录错误"},    {3, "神马错误"},
                                                 {998, "智商不足无法操作"}, {100, "未知错误3"}, {101, "未定义返回类型"},
                                                 {102, "解析错误"}};
  // Assigned after the generated entries, so these texts win for a shared code.
  for (const auto& [code, text] : own) dict_[code] = text;
}

ManagedException& ManagedException::getInstance() {
  static ManagedException table;
  return table;
}

std::string ManagedException::get(int32_t id) {
  auto& dict = getInstance().dict_;
  auto it = dict.find(id);
  return it == dict.end() ? std::string("未定义异常") : it->second;
}

void ManagedException::AddMoreException(int32_t key, std::string value) { getInstance().dict_[key] = std::move(value); }
