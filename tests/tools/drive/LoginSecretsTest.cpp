// Walking the login road at the log's most verbose level leaves no password or login token in the data folder or
// in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DriveHooks.h"
#include "core/Log.h"
#include "drive/Drive.h"
#include "engine/base/Log.h"
#include "engine/host/Secrets.h"

namespace {

// The path goes in before the contents, so a secret used as a file name is found as well.
std::string Everything(const std::filesystem::path& folder) {
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    all += e.path().string() + "\n" + s.str() + "\n";
  }
  return all;
}

}  // namespace

TEST(LoginSecrets, NeitherTheDataFolderNorTheLogHoldsThem) {
  // mkdtemp writes the final name over the X's, so the pattern must be a writable array and not a
  // string literal.
  char pattern[] = "/tmp/mb-secrets-XXXXXX";
  const std::string data = mkdtemp(pattern);
  std::string logged;
  std::ostringstream out;
  const EngineLog::Level minimum = EngineLog::Minimum();
  {
    DriveOptions o;
    o.out = &out;
    o.dataFolder = data;
    o.afterBoot = [](App&) {
      Log::SetLevel(5);
      EngineLog::SetMinimum(EngineLog::Level::Debug);
    };
    Drive drive(o);
    // The hook appends to a local string by reference, so it is taken off again before that string
    // goes out of scope.
    EngineLog::SetHook([&logged](EngineLog::Level, std::string_view text) { logged.append(text).append("\n"); });
    std::istringstream journey("player veteran\nenter\nrestart\nwait 4\nsee \"veteran1\"\n");
    EXPECT_EQ(drive.Run(journey), 0) << out.str();
    const std::string token = drive.sandbox().accounts().Find("veteran1")->token;
    // An empty token would be found at position 0 of both texts, and the checks below would fail
    // with no secret there.
    ASSERT_FALSE(token.empty());
    Secrets::Flush();
    const std::string files = Everything(data);
    // Proves that the folder was really read: over an empty text the searches for secrets would
    // pass without checking anything.
    EXPECT_NE(files.find("veteran1"), std::string::npos) << "the account is saved";
    for (const std::string& secret : {std::string("sandbox1"), token}) {
      EXPECT_EQ(files.find(secret), std::string::npos) << secret << " in\n" << files;
      EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in the log";
    }
    EngineLog::SetHook(nullptr);
  }
  // Both log levels outlive the Drive, so they are put back for the tests that follow in this
  // process.
  Log::SetLevel(Log::nodebug);
  EngineLog::SetMinimum(minimum);
  DriveHooks::Get() = {};
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
