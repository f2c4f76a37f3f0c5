#include "engine/host/Settings.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kFileName = "settings.json";

struct SettingsStore {
  Json values = Json::object();
  std::string file;
  bool loaded = false;
  bool dirty = false;
};

SettingsStore& S();

void SetAside(const std::string& file, const std::string& why) {
  std::string aside = file + ".damaged-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  EngineLog::Error("settings: " + file + " is damaged (" + why + "); set aside as " + aside + ", starting empty");
}

// A write cut short by a crash leaves its temporary file beside the store.
void RemoveStaleTemporaries(const std::string& file) {
  std::filesystem::path p(file);
  std::error_code ec;
  std::string prefix = p.filename().string() + ".tmp";
  for (auto& entry : std::filesystem::directory_iterator(p.parent_path(), ec))
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), ec);
}

void Load(SettingsStore& s) {
  s.file = Paths::Join(Paths::DataFolder(), kFileName);
  s.values = Json::object();
  s.loaded = true;
  s.dirty = false;
  RemoveStaleTemporaries(s.file);
  std::string text;
  if (!Paths::ReadFile(s.file, text)) return;
  try {
    Json parsed = Json::parse(text);
    if (!parsed.is_object()) return SetAside(s.file, "not an object");
    for (auto& [key, value] : parsed.items())
      if (value.is_number() || value.is_string()) s.values[key] = value;
  } catch (const std::exception& e) {
    SetAside(s.file, e.what());
  }
}

SettingsStore& S() {
  static SettingsStore* store = [] {
    auto* s = new SettingsStore;
    HostLoop::AddPumpStep([] { Settings::Save(); });
    std::atexit([] { Settings::Save(); });
    return s;
  }();
  if (!store->loaded) Load(*store);
  return *store;
}

const Json* Find(std::string_view key) {
  auto& v = S().values;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end() && *it == value && it->type() == value.type()) return;
  s.values[std::string(key)] = std::move(value);
  s.dirty = true;
}

}  // namespace

namespace Settings {

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const Json* v = Find(key);
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json* v = Find(key);
  return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Put(key, Json(value)); }
void SetFloat(std::string_view key, float value) { Put(key, Json(static_cast<double>(value))); }
void SetString(std::string_view key, std::string_view value) { Put(key, Json(std::string(value))); }

void DeleteKey(std::string_view key) {
  auto& s = S();
  if (s.values.erase(std::string(key))) s.dirty = true;
}

void DeleteAll() {
  auto& s = S();
  if (s.values.empty()) return;
  s.values = Json::object();
  s.dirty = true;
}

bool Save() {
  auto& s = S();
  if (!s.dirty) return true;
  if (!Paths::WriteFileAtomically(s.file, s.values.dump(1, ' ', false, Json::error_handler_t::replace))) return false;
  s.dirty = false;
  return true;
}

void Reload() {
  Save();
  S().loaded = false;
  S();
}

std::string FilePath() { return S().file; }

}  // namespace Settings
