// What the program is started with: the settings file named by --config (hosts, signing words, the device id,
// channel and terminal codes, the login strategy, the log level) and the command line (--account-server, --data,
// --size, --fullscreen, --help, --version). Parsing is plain functions returning a struct; a bad setting is an
// error naming the file, the line and the key. The file's format is described in content/config/README.md.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LaunchSettings {
  // From the settings file. The defaults are the values of the shipped file, content/config/client.ini, except
  // the words shared with the servers, which only a settings file gives.
  std::string accountServer = "http://127.0.0.1:18080";
  std::string resourceServer = "http://127.0.0.1:18080/webgl/v1/";
  std::string accountSignWord1;
  std::string accountSignWord2;
  std::string socketSignWord1;  // "_", three capital letters, "_"
  std::string socketSignWord2;  // "_", eight capital letters, "_"
  std::string channelSignWord;
  std::string customerServiceLink;  // the update prompt's customer-service chat; none by default
  std::string cancellationContact = "kefu@chenling.example";  // where the player asks to cancel the account
  std::string miniGameSignWord;
  std::string deviceId = "MBDEVICE";
  std::string terminal = "MBCHAN";
  std::string distributionChannel = "mbstore";
  std::string customType = "default";
  std::string loginStrategy = "plain";
  std::string guestPassword;  // what a guest registration sends
  int logLevel = -1;
  int rasterWorkers = 0;     // the workers of a rasteriser drawing on the CPU; 0 lets the client choose
  bool shareEnable = false;  // the share buttons show, for a build inside the host platform

  // From the command line.
  std::string configPath;
  std::string dataDir;
  int width = 960, height = 540;
  bool fullscreen = false;
};

// Reads `text` (the file's contents) over `settings`; `file` names it in errors. Returns the error, if any.
std::optional<std::string> ReadSettingsText(std::string_view text, std::string_view file, LaunchSettings& settings);
std::optional<std::string> ReadSettingsFile(const std::string& path, LaunchSettings& settings);

struct LaunchResult {
  enum class Kind { Run, Exit };
  Kind kind = Kind::Run;
  int exitCode = 0;
  std::string message;  // the help or version text, or the error
  LaunchSettings settings;
};

// The copy of content/config/client.ini that the build puts beside the program's folder (build/<preset>/config/).
std::string ShippedSettingsPath();

// Parses the command line and the settings: the shipped file at `shipped` when there is one, then the file that
// --config names over it. --help and --version give Exit with code 0 and their text; a bad option or setting, or
// settings that leave a word shared with the servers unsaid, give Exit with code 2 and the error.
LaunchResult ParseLaunch(const std::vector<std::string>& args, const std::string& shipped = ShippedSettingsPath());
LaunchResult ParseLaunch(int argc, const char* const* argv);

// Puts the settings into Global, the log level and the login strategy, and the data folder into the engine.
void ApplyLaunchSettings(const LaunchSettings& settings);
