#include "engine/host/Settings.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kSettingsFile = "settings.json";

struct Prefs {
  Json values = Json::object();
  std::string file;
  bool loaded = false;
  bool dirty = false;
};

// Writes reach the disk in the order they were made: each carries a number, and a write older than the last one
// made is skipped. Frame-end writes go to the file thread; Save writes at once.
std::mutex g_writeMutex;
uint64_t g_lastWrite = 0;

bool WriteSnapshot(const std::string& file, const std::string& text, uint64_t number) {
  std::lock_guard lock(g_writeMutex);
  if (number < g_lastWrite) return true;
  g_lastWrite = number;
  return Paths::WriteFileAtomically(file, text);
}

std::atomic<uint64_t> g_writes{0};
std::atomic<int> g_pending{0};  // frame-end writes not yet on disk

// JSON holds text only as UTF-8; a text that is not valid UTF-8 is written as its bytes in hexadecimal under this
// one member, and read back as the same bytes.
constexpr const char* kBytesMember = "$bytes";

bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; k++) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

Json BytesValue(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 0xF]};
  return Json{{kBytesMember, hex}};
}

// The bytes of a value written by BytesValue, or the value as it stands.
Json ReadBack(const Json& value) {
  if (!value.is_object() || value.size() != 1 || !value.contains(kBytesMember) || !value[kBytesMember].is_string())
    return value;
  const std::string& hex = value[kBytesMember].get_ref<const std::string&>();
  if (hex.size() % 2 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) return value;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return Json(bytes);
}

std::string DumpPrefs(const Prefs& s) {
  Json out = Json::object();
  for (const auto& [key, value] : s.values.items())
    out[key] = value.is_string() && !ValidUtf8(value.get_ref<const std::string&>())
                   ? BytesValue(value.get_ref<const std::string&>())
                   : value;
  return out.dump(1, ' ', false, Json::error_handler_t::replace);
}

Prefs& S();

void SetAside(const std::string& file, const std::string& why) {
  // A second damaged file within the same second must not replace the first one set aside.
  std::string stem = file + ".damaged-" + std::to_string(std::time(nullptr));
  std::string aside = stem;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec); n++) aside = stem + "-" + std::to_string(n);
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    EngineLog::Error("settings: " + file + " is damaged (" + why + ") and could not be set aside (" + ec.message() +
                     "); starting empty, and the next save replaces it");
    return;
  }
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

void LoadPrefs(Prefs& s) {
  s.file = Paths::Join(Paths::DataFolder(), kSettingsFile);
  s.values = Json::object();
  s.loaded = true;
  s.dirty = false;
  RemoveStaleTemporaries(s.file);
  std::string text;
  if (!Paths::ReadFile(s.file, text)) return;
  try {
    Json parsed = Json::parse(text);
    if (!parsed.is_object()) return SetAside(s.file, "not an object");
    // Values of kinds that this store does not set (true, null, lists, objects) are kept as they are.
    for (auto& [key, value] : parsed.items()) s.values[key] = ReadBack(value);
  } catch (const std::exception& e) {
    SetAside(s.file, e.what());
  }
}

// The store without loading it; S() loads it on first use.
Prefs& PrefsStore() {
  static Prefs* store = [] {
    auto* s = new Prefs;
    HostLoop::AddPumpStep([] {
      auto& st = S();
      if (!st.dirty) return;
      st.dirty = false;
      g_pending++;
      HostLoop::RunInBackground("settings write", [file = st.file, text = DumpPrefs(st), n = ++g_writes] {
        WriteSnapshot(file, text, n);
        g_pending--;
      });
    });
    std::atexit([] { Settings::Save(); });
    return s;
  }();
  return *store;
}

Prefs& S() {
  Prefs* store = &PrefsStore();
  if (!store->loaded) LoadPrefs(*store);
  return *store;
}

const Json* FindValue(std::string_view key) {
  auto& v = S().values;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

void PutValue(std::string_view key, Json value) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end() && *it == value && it->type() == value.type()) return;
  s.values[std::string(key)] = std::move(value);
  s.dirty = true;
}

}  // namespace

namespace Settings {

bool HasKey(std::string_view key) { return FindValue(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const Json* v = FindValue(key);
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json* v = FindValue(key);
  return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* v = FindValue(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { PutValue(key, Json(value)); }
void SetFloat(std::string_view key, float value) { PutValue(key, Json(static_cast<double>(value))); }
void SetString(std::string_view key, std::string_view value) { PutValue(key, Json(std::string(value))); }

void DeleteKey(std::string_view key) {
  auto& s = S();
  if (s.values.erase(std::string(key))) s.dirty = true;
}

bool Save() {
  auto& s = S();
  if (!s.dirty && g_pending == 0) return true;
  if (!WriteSnapshot(s.file, DumpPrefs(s), ++g_writes)) return false;
  s.dirty = false;
  return true;
}

void Reload() {
  // Saving first must not load the store from the new folder (that would read and judge its file twice).
  if (PrefsStore().loaded) Save();
  PrefsStore().loaded = false;
  S();
}

std::string FilePath() { return S().file; }

}  // namespace Settings
