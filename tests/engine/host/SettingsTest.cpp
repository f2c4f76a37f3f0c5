/*
 * Checks that the settings file keeps what was stored through reloads, damage, a killed writer and
 * values it has no typed getter for. Each case points the store at a fresh folder, changes values
 * or writes the file directly, then reloads so that the answers come from disk. Damaged files are
 * expected beside the store under a new name, with an error logged. The log hook and the data
 * folder are shared by the whole process, so each hook is taken off again right after the load it
 * watches.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"

namespace fs = std::filesystem;

namespace {

// The folder is set first, because the reload reads from whichever folder is current.
void UseFolder(const std::string& folder) {
  Paths::SetDataFolder(folder);
  Settings::Reload();
}

}  // namespace

TEST(Settings, TypedValuesLastAcrossAReload) {
  UseFolder(Loopback::TempFolder());
  Settings::SetInt("vym_account_last_login", 3);
  Settings::SetFloat("volume", 0.1f);
  Settings::SetString("privacy", "1");
  Settings::SetString("name", "晨铃");
  Settings::SetString("gone", "x");
  Settings::DeleteKey("gone");
  // The frame's network step hands the file to the file thread.
  EXPECT_TRUE(
      Loopback::PumpUntil([] { return fs::exists(Settings::FilePath()) && HostLoop::Counts().transfers == 0; }));
  // Follows the wait for the file to exist and for no transfer to be in flight, so the values
  // below have been through the disk.
  Settings::Reload();

  EXPECT_EQ(Settings::GetInt("vym_account_last_login"), 3);
  // Compared exactly: 0.1f has no finite binary form, so the file must hold enough digits to give
  // back the same float.
  EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Settings::GetString("privacy"), "1");
  EXPECT_EQ(Settings::GetString("name"), "晨铃");
  EXPECT_FALSE(Settings::HasKey("gone"));
  // A value of another type reads as the fallback.
  EXPECT_EQ(Settings::GetInt("privacy", -1), -1);
  EXPECT_EQ(Settings::GetString("volume", "none"), "none");
  // Even a stored integer does not read as a float; the 3 gives way to the fallback 2.5.
  EXPECT_EQ(Settings::GetFloat("vym_account_last_login", 2.5f), 2.5f);
  EXPECT_EQ(Settings::GetString("missing"), "");

  // A reload right after a frame-end write has been handed off still reads the newest values.
  Settings::SetInt("late", 7);
  HostLoop::Pump();
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("late"), 7);

  // Another data folder has a store of its own.
  std::string first = Paths::DataFolder();
  UseFolder(Loopback::TempFolder());
  EXPECT_FALSE(Settings::HasKey("privacy"));
  UseFolder(first);
  EXPECT_EQ(Settings::GetString("privacy"), "1");
}

TEST(Settings, ADamagedFileIsSetAsideAndLogged) {
  std::string folder = Loopback::TempFolder();
  // Valid JSON up to the cut, yet the test expects none of it to be used: the privacy key is
  // absent after the load.
  std::ofstream(folder + "/settings.json") << "{\"privacy\": \"1\", trunc";
  std::string logged;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    if (level == EngineLog::Level::Error) logged = text;
  });
  UseFolder(folder);
  EngineLog::SetHook(nullptr);
  EXPECT_FALSE(Settings::HasKey("privacy"));
  EXPECT_NE(logged.find("damaged"), std::string::npos);
  int aside = 0;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("settings.json.damaged")) aside++;
  EXPECT_EQ(aside, 1);

  Settings::SetString("privacy", "1");
  EXPECT_TRUE(Settings::Save());
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("privacy"), "1");

  // Damaged again at once: both copies stay beside the store.
  std::ofstream(folder + "/settings.json") << "[";
  // The second damaged file needs a name of its own, or it would overwrite the first copy.
  Settings::Reload();
  std::vector<std::string> kept;
  for (auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("settings.json.damaged")) {
      std::ifstream in(entry.path());
      kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  // Directory order is not defined, so the contents are sorted; "[" comes before "{" in ASCII.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"[", "{\"privacy\": \"1\", trunc"}));
}

TEST(Settings, AKillDuringAWriteLosesNothingStoredBefore) {
  std::string folder = Loopback::TempFolder();
  UseFolder(folder);
  // The delays let the kill land at different points of the child's saving. All rounds share one
  // folder, so later ones start from the file the last kill left.
  for (int delayMs : {0, 5, 40, 150}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child saves in an endless loop and ends only by being killed, so it never returns into
    // the test framework.
    pid_t child = fork();
    if (child == 0) {
      Settings::SetString("keep", "yes");
      Settings::Save();
      (void)!write(ready[1], "k", 1);  // stored: from here on the parent may kill
      for (int i = 0;; i++) {
        Settings::SetInt("n", i);
        // 262144 copies of one letter make each save long enough to be interrupted. The letter
        // follows the counter, so 27 gives 'b', which lets the parent tell whether both values
        // come from the same save.
        Settings::SetString("big", std::string(1 << 18, static_cast<char>('a' + i % 26)));
        Settings::Save();
      }
    }
    char k;
    // Blocks until the child has stored "keep"; otherwise the round with no delay could kill it
    // before there was anything to lose.
    ASSERT_EQ(read(ready[0], &k, 1), 1);
    close(ready[0]);
    close(ready[1]);
    usleep(delayMs * 1000);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing is still writing when the file is read.
    waitpid(child, nullptr, 0);
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("keep"), "yes") << delayMs;
    // What was read is one whole save: the counter and the payload agree.
    if (Settings::HasKey("n")) {
      // The counter may be absent if the first kill came before any save of the loop was complete.
      std::string big = Settings::GetString("big");
      ASSERT_EQ(big.size(), 1u << 18);
      EXPECT_EQ(big[0], 'a' + Settings::GetInt("n") % 26);
      EXPECT_EQ(big.back(), big[0]);
    }
  }
  // A reload that met a half-written store would have set it aside, so no such copy may exist.
  for (auto& entry : fs::directory_iterator(folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.damaged"));
}

TEST(Settings, ValuesOfOtherKindsAndTextThatIsNotUtf8SurviveARewrite) {
  std::string folder = Loopback::TempFolder();
  std::ofstream(folder + "/settings.json")
      << R"({"on": true, "list": [1, "a"], "none": null, "map": {"x": 1}, "n": 5})";
  UseFolder(folder);
  // 0xff and 0xfe never occur in UTF-8, and 0xc3 lacks its second byte. The literal is split
  // because "\xfea" would be read as one longer hex escape.
  const std::string raw = std::string("\xff\xfe", 2) + "a\xc3";  // not UTF-8
  Settings::SetString("raw", raw);
  Settings::SetString("name", "晨铃");
  ASSERT_TRUE(Settings::Save());
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("raw"), raw);
  EXPECT_EQ(Settings::GetString("name"), "晨铃");
  EXPECT_EQ(Settings::GetInt("n"), 5);
  EXPECT_TRUE(Settings::HasKey("on"));
  std::ifstream in(Settings::FilePath());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // These are looked for in the file's text, since the typed getters used here do not reach a
  // bool, a null or a nested value.
  for (const char* kept : {"\"on\": true", "\"none\": null", "\"x\": 1", "\"a\"", "晨铃"})
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
  EXPECT_EQ(text.find("\xef\xbf\xbd"), std::string::npos) << "nothing is replaced by U+FFFD";
}

TEST(Settings, ADamagedFileThatCannotBeSetAsideIsLoggedSo) {
  std::string folder = Loopback::TempFolder();
  std::ofstream(folder + "/settings.json") << "{broken";
  // An immutable folder refuses renames and new files while the file in it can still be read.
  // Setting the flag needs privileges and a file system that supports it, hence the skip.
  if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no immutable folders here";
  std::vector<std::string> errors;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    if (level == EngineLog::Level::Error) errors.emplace_back(text);
  });
  UseFolder(folder);
  EngineLog::SetHook(nullptr);
  // Cleared before any assertion can leave the test, since the folder could not be removed at exit
  // while it is immutable.
  std::system(("chattr -i " + folder).c_str());
  ASSERT_FALSE(errors.empty());
  for (const std::string& e : errors) {  // a first use of the store reads the file once more
    EXPECT_NE(e.find("could not be set aside"), std::string::npos) << e;
    // The log must not also claim success by naming a copy that was never made.
    EXPECT_EQ(e.find("set aside as"), std::string::npos) << e;
  }
  EXPECT_TRUE(fs::exists(folder + "/settings.json"));
}
