/*
 * Turns the command line and up to two settings files into a LaunchSettings, then copies it into
 * the program's globals. Each key has a reader that checks its text and writes one field, giving
 * back an error or nothing; ReadSettingsText finds the reader and puts the place and key before
 * its error. ParseLaunch lets the sources override one another in rising order: defaults, the
 * shipped file, the --config file, then --account-server. ApplyLaunchSettings comes after that and
 * is the step that changes state outside the struct.
 */
#include "core/LaunchSettings.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "core/Global.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "engine/base/Text.h"
#include "engine/host/Paths.h"
#include "engine/render/gl/GlContext.h"

namespace {

using Reader = std::function<std::optional<std::string>(const std::string&, LaunchSettings&)>;

bool IsWebAddress(const std::string& v) {
  return (Text::StartsWith(v, "http://") || Text::StartsWith(v, "https://")) &&
         v.find_first_of(" \t") == std::string::npos && v.size() > std::string_view("https://").size();
}

// Compares plain ASCII ranges, so the locale has no say and accented letters are refused.
bool IsCode(const std::string& v) {
  return !v.empty() && v.size() <= 64 && std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Makes a reader bound to one field through a pointer to member, so one check serves several keys.
// The field is written only after the check; a refused value leaves it as it was.
Reader Address(std::string LaunchSettings::* field) {
  return [field](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
    if (!IsWebAddress(v)) return "needs an http:// or https:// address, got '" + v + "'";
    s.*field = v;
    return std::nullopt;
  };
}

Reader Code(std::string LaunchSettings::* field) {
  return [field](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
    if (!IsCode(v)) return "needs letters, digits, '_' or '-' (1 to 64), got '" + v + "'";
    s.*field = v;
    return std::nullopt;
  };
}

// The game server's words have a fixed form: an underscore, `letters` capital letters, an underscore.
Reader SocketWord(std::string LaunchSettings::* field, size_t letters) {
  return [field, letters](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
    // The length is compared first, so front, back and the inner range are touched only on a
    // string long enough for them. With `letters` 3, "_ABC_" has 5 characters and passes, while
    // "_AB_" has 4 and stops here.
    const bool ok = v.size() == letters + 2 && v.front() == '_' && v.back() == '_' &&
                    std::all_of(v.begin() + 1, v.end() - 1, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!ok) return "needs '_', " + std::to_string(letters) + " capital letters and '_', got '" + v + "'";
    s.*field = v;
    return std::nullopt;
  };
}

// Takes free text. Refusing an empty value is what lets UnsaidWords read an empty field as one
// that was not given.
Reader Word(std::string LaunchSettings::* field) {
  return [field](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
    if (v.empty()) return std::string("must not be empty");
    s.*field = v;
    return std::nullopt;
  };
}

// The table of accepted keys, built on first use and then shared. The pointers to members carry no
// object, so each call chooses the LaunchSettings to fill. A new setting needs its field, a row
// here and, to take effect, a line in ApplyLaunchSettings.
const std::map<std::string, Reader, std::less<>>& Readers() {
  static const std::map<std::string, Reader, std::less<>> readers = {
      {"account_server", Address(&LaunchSettings::accountServer)},
      {"resource_server", Address(&LaunchSettings::resourceServer)},
      {"account_sign_word1", Word(&LaunchSettings::accountSignWord1)},
      {"account_sign_word2", Word(&LaunchSettings::accountSignWord2)},
      {"guest_password", Word(&LaunchSettings::guestPassword)},
      {"socket_sign_word1", SocketWord(&LaunchSettings::socketSignWord1, 3)},
      {"socket_sign_word2", SocketWord(&LaunchSettings::socketSignWord2, 8)},
      {"channel_sign_word", Word(&LaunchSettings::channelSignWord)},
      {"customer_service_link", Address(&LaunchSettings::customerServiceLink)},
      {"cancellation_contact", Word(&LaunchSettings::cancellationContact)},
      {"minigame_sign_word", Word(&LaunchSettings::miniGameSignWord)},
      {"device_id", Code(&LaunchSettings::deviceId)},
      {"terminal", Code(&LaunchSettings::terminal)},
      {"distribution_channel", Code(&LaunchSettings::distributionChannel)},
      {"custom_type", Code(&LaunchSettings::customType)},
      {"login_strategy",
       [](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
         // Checks the name, not whether a factory is registered for it: a known name without one
         // passes here, and LoginStrategies::Make later falls back to the plain strategy.
         if (!LoginStrategies::IsKnown(v))
           return "names no login strategy (known: plain, channel, ios), got '" + v + "'";
         s.loginStrategy = v;
         return std::nullopt;
       }},
      {"share_enable",
       [](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
         if (v != "0" && v != "1") return "needs 0 (share buttons hidden) or 1 (shown), got '" + v + "'";
         s.shareEnable = v == "1";
         return std::nullopt;
       }},
      {"log_level",
       [](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
         auto n = Text::ParseInt(v);
         // The empty result of a failed parse is tested first, because the comparisons read the
         // number.
         if (!n || *n < -1 || *n > 5)
           return "needs a whole number from -1 (nothing) to 5 (everything), got '" + v + "'";
         s.logLevel = *n;
         return std::nullopt;
       }},
      {"raster_workers",
       [](const std::string& v, LaunchSettings& s) -> std::optional<std::string> {
         auto n = Text::ParseInt(v);
         if (!n || *n < 0 || *n > 64) return "needs a whole number from 0 (the client chooses) to 64, got '" + v + "'";
         s.rasterWorkers = *n;
         return std::nullopt;
       }},
  };
  return readers;
}

// The words shared with the servers, which no default gives: the names of those that the settings leave empty.
std::vector<std::string> UnsaidWords(const LaunchSettings& s) {
  const std::pair<const char*, const std::string*> words[] = {
      {"account_sign_word1", &s.accountSignWord1}, {"account_sign_word2", &s.accountSignWord2},
      {"socket_sign_word1", &s.socketSignWord1},   {"socket_sign_word2", &s.socketSignWord2},
      {"channel_sign_word", &s.channelSignWord},   {"minigame_sign_word", &s.miniGameSignWord},
      {"guest_password", &s.guestPassword},
  };
  std::vector<std::string> unsaid;
  for (const auto& [key, value] : words)
    if (value->empty()) unsaid.emplace_back(key);
  return unsaid;
}

// Cuts at the first 'x': "1280x720" gives 1280 and 720. Without an 'x' both numbers stay empty and
// fail the same test as one out of range. Both are checked before either is written, so an error
// keeps the former size.
std::optional<std::string> ParseSize(const std::string& text, LaunchSettings& s) {
  const size_t x = text.find('x');
  auto w = x == std::string::npos ? std::nullopt : Text::ParseInt(text.substr(0, x));
  auto h = x == std::string::npos ? std::nullopt : Text::ParseInt(text.substr(x + 1));
  constexpr int kMinSide = 320, kMaxSide = 16384;
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
    return "--size needs WIDTHxHEIGHT with each side from 320 to 16384, got '" + text + "'";
  s.width = *w;
  s.height = *h;
  return std::nullopt;
}

}  // namespace

// Stops at the first error. Values from the lines before it are already in `settings` by then, so
// a caller must not take the struct as unchanged after a failure.
std::optional<std::string> ReadSettingsText(std::string_view text, std::string_view file, LaunchSettings& settings) {
  // Made anew for each call: a key repeated within one file is an error, while a second file may
  // set it again.
  std::map<std::string, int, std::less<>> seen;
  int lineNo = 0;
  for (const std::string& raw : Text::Split(text, '\n')) {
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // file.
    ++lineNo;
    const std::string line = Text::Trim(raw);
    // A '#' starts a comment only at the beginning of the trimmed line; after a value it is part
    // of the value.
    if (line.empty() || line[0] == '#') continue;
    const std::string where = std::string(file) + ":" + std::to_string(lineNo) + ": ";
    // The first '=' divides, so a value may hold more of them: "a = b=c" splits into "a" and
    // "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return where + "expected 'key = value', got '" + line + "'";
    const std::string key = Text::Trim(line.substr(0, eq)), value = Text::Trim(line.substr(eq + 1));
    auto reader = Readers().find(key);
    if (reader == Readers().end()) return where + "unknown setting '" + key + "'";
    // emplace leaves an existing entry alone, so `it->second` is still the line of the first use.
    if (auto [it, fresh] = seen.emplace(key, lineNo); !fresh)
      return where + "'" + key + "' is set again (first on line " + std::to_string(it->second) + ")";
    // The parts join into one message, such as "client.ini:7: guest_password must not be empty".
    if (auto error = reader->second(value, settings)) return where + key + " " + *error;
  }
  return std::nullopt;
}

std::optional<std::string> ReadSettingsFile(const std::string& path, LaunchSettings& settings) {
  std::string text;
  if (!Paths::ReadFile(path, text)) return "cannot read the settings file '" + path + "'";
  return ReadSettingsText(text, path, settings);
}

std::string ShippedSettingsPath() {
  std::error_code ec;
  // On Linux this link names the running program, which frees the result from the working
  // directory: /opt/app/bin/client gives /opt/app/config/client.ini. When the link cannot be read,
  // the relative path below does depend on that directory.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "config/client.ini";
  return (exe.parent_path().parent_path() / "config" / "client.ini").string();
}

LaunchResult ParseLaunch(const std::vector<std::string>& args, const std::string& shipped) {
  LaunchResult result;
  LaunchSettings& s = result.settings;
  CLI::App app{"晨铃物语: the game client", args.empty() ? "morningbell" : args.front()};
  // Held apart from the settings until the files are read: the address must win over theirs, and
  // both texts need checks of their own.
  std::string accountServer, size;
  app.add_option("--config", s.configPath, "the settings file (see content/config/README.md)");
  app.add_option("--account-server", accountServer, "the account server's address, over the settings file's");
  app.add_option("--data", s.dataDir, "the folder for settings, caches and downloads");
  app.add_option("--size", size, "the window's size in points, WIDTHxHEIGHT (960x540)");
  app.add_flag("--fullscreen", s.fullscreen, "the whole display");
  app.set_version_flag("--version", Global::bigVersion);
  // CLI11 takes a vector of arguments in reverse order, without the program's name: {"client",
  // "--size", "800x600"} becomes {"800x600", "--size"}. An empty list has no name to drop.
  std::vector<std::string> rest(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  auto exitWith = [&](int code, std::string message) {
    result.kind = LaunchResult::Kind::Exit;
    result.exitCode = code;
    result.message = std::move(message);
    return result;
  };
  // CLI11 reports help and version requests as exceptions derived from ParseError, so their
  // handlers must stand before the general one; after it, they would exit with code 2.
  try {
    app.parse(rest);
  } catch (const CLI::CallForHelp&) {
    return exitWith(0, app.help());
  } catch (const CLI::CallForVersion&) {
    return exitWith(0, Global::bigVersion + "\n");
  } catch (const CLI::ParseError& e) {
    return exitWith(2, e.what());
  }
  std::error_code ec;
  // With the error code, is_regular_file does not throw, and a shipped file that cannot be
  // examined counts as absent.
  if (!shipped.empty() && std::filesystem::is_regular_file(shipped, ec))
    if (auto error = ReadSettingsFile(shipped, s)) return exitWith(2, *error);
  // Read second, so its values replace the shipped ones key by key. Unlike the shipped file, one
  // that is named must be readable.
  if (!s.configPath.empty())
    if (auto error = ReadSettingsFile(s.configPath, s)) return exitWith(2, *error);
  // Waits for both files, since either may give a word.
  if (std::vector<std::string> unsaid = UnsaidWords(s); !unsaid.empty()) {
    std::string keys;
    for (const std::string& key : unsaid) keys += (keys.empty() ? "" : ", ") + key;
    return exitWith(
        2, "no settings file gives " + keys + " (the words shared with the servers): start with --config FILE");
  }
  if (!accountServer.empty()) {
    if (!IsWebAddress(accountServer))
      return exitWith(2, "--account-server needs an http:// or https:// address, got '" + accountServer + "'");
    s.accountServer = accountServer;
  }
  if (!size.empty())
    if (auto error = ParseSize(size, s)) return exitWith(2, *error);
  return result;
}

LaunchResult ParseLaunch(int argc, const char* const* argv) {
  return ParseLaunch(std::vector<std::string>(argv, argv + argc));
}

// Width, height and fullscreen are not applied here; they stay in the struct for the caller.
void ApplyLaunchSettings(const LaunchSettings& s) {
  Log::SetLevel(s.logLevel);
  GlContext::rasteriserWorkersSetting = s.rasterWorkers;
  Global::SetAccountServer(s.accountServer);
  Global::resPath = s.resourceServer;
  Global::accountSignWord1 = s.accountSignWord1;
  Global::accountSignWord2 = s.accountSignWord2;
  Global::guestPassword = s.guestPassword;
  Global::socketSignWord1 = s.socketSignWord1;
  Global::socketSignWord2 = s.socketSignWord2;
  Global::channelSignWord = s.channelSignWord;
  Global::customerServiceLink = s.customerServiceLink;
  Global::cancellationContact = s.cancellationContact;
  Global::miniGameSignWord = s.miniGameSignWord;
  Global::shareEnable = s.shareEnable;
  Global::DeviceId = s.deviceId;
  Global::terminal = s.terminal;
  Global::distributionChannel = s.distributionChannel;
  Global::customType = s.customType;
  Global::loginStrategyName = s.loginStrategy;
  // Must follow the new name: it drops a strategy already made, and the next
  // Global::loginStrategy() builds one by the name stored then.
  Global::ResetLoginStrategy();
  if (!s.dataDir.empty()) Paths::SetDataFolder(s.dataDir);
}
