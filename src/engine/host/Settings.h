// The device's key-value settings store: typed values (integer, float, text) under text keys, kept in one JSON
// file in the data folder. Changes are written at the end of the frame's network step (or by Save), atomically, so
// that a crash mid-write keeps the previous file. A damaged file is set aside, logged, and the store starts empty.
#pragma once
#include <string>
#include <string_view>

namespace Settings {

bool HasKey(std::string_view key);
// A missing key, or one holding another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

// Writes pending changes now; true when the file on disk holds every value.
bool Save();
// Forgets what is in memory and reads the file of the current data folder again (after Paths::SetDataFolder, and
// at the scripted player's restart). Pending changes are written first.
void Reload();
std::string FilePath();

}  // namespace Settings
