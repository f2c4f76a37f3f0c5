// One asset bundle of the bundle list: its key, its hash (read by nothing), its path below the bundle base
// address, and the templates inside it. Fields left unset are left out of its XML form.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct PrefabData {
  std::optional<std::string> Name;
  std::optional<std::string> hash;
  std::optional<std::string> savePath;
  std::optional<std::vector<std::string>> Prefabs;

  PrefabData() = default;
  explicit PrefabData(std::string name) : Name(std::move(name)) {}
};
