/*
 * Runs launch settings through the file reader, the command-line parser and the step that copies
 * them into the program's statics, and compares values, exit codes and message texts. Launch and
 * ParseLaunch give a result whose kind says run or exit, and ReadSettingsText and ReadSettingsFile
 * give an optional error, where none means success. Settings pass from the shipped file to a file
 * named by --config, then to the command line, and ApplyLaunchSettings carries them on to Global,
 * GlContext and Log. Those statics outlive a single test, so values changed here can be seen by
 * tests that run later in the same process.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "core/Global.h"
#include "core/LaunchSettings.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "engine/host/Paths.h"
#include "engine/render/gl/GlContext.h"

namespace {

// Resolves a path below the source tree. With MB_SOURCE_DIR=/src, "CMakeLists.txt" becomes
// "/src/CMakeLists.txt"; without the variable the path is relative to the working directory, so
// the tests must then start in the source root.
std::string Source(const std::string& rel) {
  const char* src = std::getenv("MB_SOURCE_DIR");
  return std::string(src ? src : ".") + "/" + rel;
}

// Takes the list by value, so the program name is put in front of a copy and the caller's list
// stays as it was. ParseLaunch expects that name as its first entry. The path of the shipped file
// is left to its default; tests that need another one call ParseLaunch directly.
LaunchResult Launch(std::vector<std::string> args) {
  args.insert(args.begin(), "morningbell");
  return ParseLaunch(args);
}

}  // namespace

// The program's defaults are the shipped file's values, so a start without --config behaves as one with it; the
// words shared with the servers have no default and come from a settings file alone.
TEST(LaunchSettings, ShippedFileMatchesTheDefaultsAndAloneGivesTheWords) {
  LaunchSettings fromFile;
  ASSERT_EQ(ReadSettingsFile(Source("content/config/client.ini"), fromFile), std::nullopt);
  const LaunchSettings defaults;
  EXPECT_EQ(fromFile.accountServer, defaults.accountServer);
  EXPECT_EQ(fromFile.resourceServer, defaults.resourceServer);
  EXPECT_EQ(fromFile.deviceId, defaults.deviceId);
  EXPECT_EQ(fromFile.terminal, defaults.terminal);
  EXPECT_EQ(fromFile.distributionChannel, defaults.distributionChannel);
  EXPECT_EQ(fromFile.cancellationContact, defaults.cancellationContact);
  // Compared with literals, not with the defaults, so that changing the file and the default
  // together still shows up here.
  EXPECT_EQ(fromFile.loginStrategy, "plain");
  EXPECT_EQ(fromFile.logLevel, -1);
  EXPECT_EQ(fromFile.rasterWorkers, defaults.rasterWorkers);
  // Pointers to the members let one loop check all seven words. They must be empty in a fresh
  // LaunchSettings, since an empty word is how a start can tell that no file gave it.
  for (const std::string* word :
       {&defaults.accountSignWord1, &defaults.accountSignWord2, &defaults.socketSignWord1, &defaults.socketSignWord2,
        &defaults.channelSignWord, &defaults.miniGameSignWord, &defaults.guestPassword})
    EXPECT_EQ(*word, "") << "a word built into the program";

  // The build's copy beside the programs is the one a start without --config reads.
  std::string copy, source;
  // Stops here if the copy cannot be read, and prints the path that was tried. The texts are then
  // compared whole, so a build folder with an outdated copy fails.
  ASSERT_TRUE(Paths::ReadFile(ShippedSettingsPath(), copy)) << ShippedSettingsPath();
  ASSERT_TRUE(Paths::ReadFile(Source("content/config/client.ini"), source));
  EXPECT_EQ(copy, source);
  auto plain = Launch({});
  ASSERT_EQ(plain.kind, LaunchResult::Kind::Run) << plain.message;
  // These words are empty by default and a settings file may not give an empty one, so equality
  // with fromFile shows that the shipped file was read.
  EXPECT_EQ(plain.settings.accountSignWord2, fromFile.accountSignWord2);
  EXPECT_EQ(plain.settings.socketSignWord2, fromFile.socketSignWord2);
  EXPECT_EQ(plain.settings.guestPassword, fromFile.guestPassword);

  // A file of one's own is read over the shipped one; without the shipped one it must give every word.
  const std::string own = "/tmp/mb-launch-words-" + std::to_string(::getpid()) + ".ini";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Launch reads it. The process id in the name keeps parallel runs apart.
  std::ofstream(own) << "account_sign_word2 = other9\n";
  auto over = Launch({"--config", own});
  ASSERT_EQ(over.kind, LaunchResult::Kind::Run) << over.message;
  EXPECT_EQ(over.settings.accountSignWord2, "other9");
  // The own file gives only account_sign_word2; the other words keep the values of the shipped
  // file beneath it.
  EXPECT_EQ(over.settings.accountSignWord1, fromFile.accountSignWord1);
  // The second argument replaces the shipped file's path. As nothing can be read there, only the
  // own file counts, and the message must list the six words it lacks but not account_sign_word2,
  // which it gives.
  auto alone = ParseLaunch({"morningbell", "--config", own}, "/nonexistent/client.ini");
  EXPECT_EQ(alone.kind, LaunchResult::Kind::Exit);
  EXPECT_EQ(alone.exitCode, 2);
  EXPECT_EQ(alone.message,
            "no settings file gives account_sign_word1, socket_sign_word1, socket_sign_word2, channel_sign_word, "
            "minigame_sign_word, guest_password (the words shared with the servers): start with --config FILE");
  // A file that gives every word is enough by itself.
  auto whole = ParseLaunch({"morningbell", "--config", Source("content/config/client.ini")}, "");
  EXPECT_EQ(whole.kind, LaunchResult::Kind::Run) << whole.message;
  std::remove(own.c_str());
}

TEST(LaunchSettings, BadSettingsNameTheLineAndTheKey) {
  struct {
    const char* text;
    // Only the beginning of the message; what follows it may change without breaking the case.
    const char* error;
  } cases[] = {
      {"account_server = ftp://x", "f:1: account_server needs an http:// or https:// address"},
      {"\n# note\nlog_level = 9", "f:3: log_level needs a whole number from -1"},
      {"log_level = many", "f:1: log_level needs a whole number"},
      {"raster_workers = -1", "f:1: raster_workers needs a whole number from 0"},
      {"raster_workers = 65", "f:1: raster_workers needs a whole number from 0"},
      {"login_strategy = sdk", "f:1: login_strategy names no login strategy"},
      {"device_id = two words", "f:1: device_id needs letters, digits"},
      {"terminal =", "f:1: terminal needs letters"},
      {"account_sign_word2 = ", "f:1: account_sign_word2 must not be empty"},
      {"cancellation_contact =", "f:1: cancellation_contact must not be empty"},
      {"socket_sign_word1 = _MB_", "f:1: socket_sign_word1 needs '_', 3 capital letters and '_'"},
      {"socket_sign_word2 = _MORNINGb_", "f:1: socket_sign_word2 needs '_', 8 capital letters and '_'"},
      {"colour = rose", "f:1: unknown setting 'colour'"},
      {"just words", "f:1: expected 'key = value'"},
      {"log_level = 1\nlog_level = 2", "f:2: 'log_level' is set again (first on line 1)"},
  };
  for (const auto& c : cases) {
    // A new object for each case, so that nothing read by one text reaches the next.
    LaunchSettings s;
    auto error = ReadSettingsText(c.text, "f", s);
    // Must hold before the optional is dereferenced below.
    ASSERT_TRUE(error) << c.text;
    // rfind with position 0 looks for a match at the very start only, so a result of 0 means that
    // the message begins with the expected text.
    EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
  }
}

TEST(LaunchSettings, CommandLine) {
  auto r = Launch(
      {"--account-server", "https://acc.example:8443", "--data", "/tmp/d", "--size", "1280x720", "--fullscreen"});
  ASSERT_EQ(r.kind, LaunchResult::Kind::Run) << r.message;
  EXPECT_EQ(r.settings.accountServer, "https://acc.example:8443");
  EXPECT_EQ(r.settings.dataDir, "/tmp/d");
  // "1280x720" is split at the x into 1280 and 720.
  EXPECT_EQ(r.settings.width, 1280);
  EXPECT_EQ(r.settings.height, 720);
  EXPECT_TRUE(r.settings.fullscreen);

  for (auto bad : std::vector<std::vector<std::string>>{{"--size", "big"},
                                                        {"--size", "100x100"},
                                                        {"--account-server", "acc.example"},
                                                        {"--colour"},
                                                        {"--config", "/nonexistent/client.ini"}}) {
    auto e = Launch(bad);
    EXPECT_EQ(e.kind, LaunchResult::Kind::Exit) << bad[0];
    // Code 2 marks a command line that cannot be used; --help and --version below also end the
    // start, but with 0 and their text in message.
    EXPECT_EQ(e.exitCode, 2) << bad[0];
    EXPECT_FALSE(e.message.empty());
  }
  auto help = Launch({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--account-server"), std::string::npos);
  auto version = Launch({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.message, Global::bigVersion + "\n");
}

// The command line's account server wins over the file's.
TEST(LaunchSettings, FileThenCommandLineThenGlobal) {
  const std::string path = "/tmp/mb-launch-test.ini";
  {
    // The inner block closes the stream, so the whole text is on disk before Launch opens the
    // file.
    std::ofstream f(path);
    f << "account_server = http://10.0.0.2:9000\nterminal = TESTCH\nlog_level = 3\nraster_workers = 3\n"
      << "cancellation_contact = 客服邮箱 help@example.org\n";
  }
  auto fileOnly = Launch({"--config", path});
  ASSERT_EQ(fileOnly.kind, LaunchResult::Kind::Run) << fileOnly.message;
  EXPECT_EQ(fileOnly.settings.accountServer, "http://10.0.0.2:9000");
  auto both = Launch({"--config", path, "--account-server", "http://127.0.0.1:1"});
  EXPECT_EQ(both.settings.accountServer, "http://127.0.0.1:1");

  // Copies the parsed values into the statics checked below. The server address gets "/app/v2/"
  // appended for hostUrl, and "account.do" after that for loginUrl.
  ApplyLaunchSettings(fileOnly.settings);
  EXPECT_EQ(Global::hostUrl, "http://10.0.0.2:9000/app/v2/");
  EXPECT_EQ(Global::loginUrl, "http://10.0.0.2:9000/app/v2/account.do");
  // A trailing slash, the full path and the path without its last slash must all give the same
  // login address, so "/app/v2" may not be appended twice.
  for (const char* given : {"http://127.0.0.1:5/", "http://127.0.0.1:5/app/v2/", "http://127.0.0.1:5/app/v2"}) {
    Global::SetAccountServer(given);
    EXPECT_EQ(Global::loginUrl, "http://127.0.0.1:5/app/v2/account.do") << given;
  }
  EXPECT_EQ(Global::terminal, "TESTCH");
  EXPECT_EQ(GlContext::rasteriserWorkersSetting, 3);
  // Put back by hand, since the static would otherwise give the 3 workers to later tests.
  GlContext::rasteriserWorkersSetting = 0;
  EXPECT_EQ(Global::cancellationContact, "客服邮箱 help@example.org");
  // The terminal is "TESTCH" here, and its last letter H goes in the brackets.
  EXPECT_EQ(Global::SysVersion(), Global::bigVersion + "(H)");
  // log_level 3 lies between the two: information is written, debug lines are not.
  EXPECT_TRUE(Log::info);
  EXPECT_FALSE(Log::debug);
  EXPECT_EQ(Global::loginStrategy().Name(), "plain");
  std::remove(path.c_str());
  Log::SetLevel(Log::nodebug);
}

// The shipped words are the ones the stand-in servers sign with.
TEST(LaunchSettings, ShippedWordsMatchTheSandbox) {
  std::ifstream in(Source("tools/sandbox/keys.json"));
  // Checked before parsing, because the JSON parser throws on a stream it cannot read.
  ASSERT_TRUE(in);
  const auto keys = nlohmann::json::parse(in);
  LaunchSettings s;
  ASSERT_EQ(ReadSettingsFile(Source("content/config/client.ini"), s), std::nullopt);
  // at() throws for a key that is not there, so a renamed entry in keys.json fails the test
  // instead of being compared as null.
  EXPECT_EQ(keys.at("account.formSignWord1"), s.accountSignWord1);
  EXPECT_EQ(keys.at("account.formSignWord2"), s.accountSignWord2);
  EXPECT_EQ(keys.at("game.socketSignWord1"), s.socketSignWord1);
  EXPECT_EQ(keys.at("game.socketSignWord2"), s.socketSignWord2);
  EXPECT_EQ(keys.at("channel.signWord"), s.channelSignWord);
  EXPECT_EQ(keys.at("minigame.signWord"), s.miniGameSignWord);
}

// The two version texts of the login screens: the build version from the built-in resources (packed or at the
// content folder's top; none gives an empty text), and the big version with the terminal's last letter.
TEST(LaunchSettings, BuildVersionAndSystemVersion) {
  namespace fs = std::filesystem;
  // Copies of the statics this test overwrites, written back at the end.
  const std::string savedFolder = Paths::BuiltinFolder(), savedTerminal = Global::terminal,
                    savedBig = Global::bigVersion;
  const fs::path root = fs::temp_directory_path() / ("mb-builds-" + std::to_string(::getpid()));
  // Creates the folders above the file first, as a stream does not make them. Binary mode keeps
  // the "\r\n" of the packed case exactly as given.
  auto put = [](const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  };
  const struct {
    const char* name;
    const char* file;  // below the content folder, or none
    const char* text;
    const char* expected;
  } cases[] = {
      {"packed", "builtin/Data/Builds.txt", "2.3.4.5\r\n", "2.3.4.5"},
      {"bare folder", "Data/Builds.txt", "7.0.1\n", "7.0.1"},
      {"none", nullptr, "", ""},
  };
  for (const auto& c : cases) {
    // Adds the case's name to any failure inside the loop.
    SCOPED_TRACE(c.name);
    const fs::path folder = root / c.name;
    // Made for the "none" case too, which is thus about a folder without the file, not about a
    // folder that does not exist.
    fs::create_directories(folder);
    if (c.file) put(folder / c.file, c.text);
    Paths::SetBuiltinFolder(folder.string());
    // Each turn expects the text of the folder just set, so Version must follow SetBuiltinFolder
    // and may not hold on to the first text it read. The line ending is cut off, "\r\n" as well as
    // "\n".
    EXPECT_EQ(Global::Version(), c.expected);
  }
  Global::bigVersion = "25.0.8";
  Global::terminal = "android";
  EXPECT_EQ(Global::SysVersion(), "25.0.8(d)");
  // Without a terminal there is no last letter, and the brackets are left out as well.
  Global::terminal.clear();
  EXPECT_EQ(Global::SysVersion(), "25.0.8");

  // The application carries a build version of its own, the project's, which is not the big version.
  std::ifstream project(Source("CMakeLists.txt"));
  std::stringstream text;
  text << project.rdbuf();
  std::smatch m;
  // The match results point into this string, so it needs a name and must live until m[1] has been
  // read.
  const std::string declared = text.str();
  ASSERT_TRUE(std::regex_search(declared, m, std::regex(R"(project\(\s*\S+\s+VERSION\s+([0-9][0-9.]*))")));
  // Compared with the saved value, because Global::bigVersion holds this test's "25.0.8" at this
  // point.
  EXPECT_NE(m[1].str(), savedBig);

  Paths::SetBuiltinFolder(savedFolder);
  Global::terminal = savedTerminal;
  Global::bigVersion = savedBig;
  fs::remove_all(root);
}
