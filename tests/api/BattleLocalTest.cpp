/*
 * Checks that local battles are answered from stored data without a server. The fixture puts one
 * encoded wave into DbUtil's store, points Paths at a temporary folder and installs a recording
 * sender, so a test can look at all three places. Load and PveNext read the store entry of a wave,
 * while Save writes a file under the data folder that Load does not read back. The store and the
 * test sender are shared by the whole process, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "ApiDoubles.h"
#include "api/ReqBattleLocal.h"
#include "config/DbUtil.h"
#include "engine/host/Paths.h"
#include "model/BattleRecords.h"

namespace {

// A wave with no teams, no course and no result: wave 3, revivable, progress 9, the last one.
const std::vector<uint8_t> kWave3 = {0x01, 0x00, 0x00, 0x00, 0x03, 0x01, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00};

class BattleLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    DbUtil::ClearStore();
    DbUtil::xmlBytes.Set("BattleField3.xml", kWave3);
    // The process id keeps test processes running at the same time apart, and remove_all clears
    // what an earlier run with the same id left behind.
    folder = std::filesystem::temp_directory_path() / ("battle-local-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Paths::SetDataFolder(folder.string());
    AbsRequest::fullyTestSender = sender;  // anything sent would land here
  }
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    DbUtil::ClearStore();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(BattleLocal, LoadReadsTheArchiveEntryOfTheWave) {
  auto field = ReqBattleLocal().Load(3);
  ASSERT_TRUE(field);
  EXPECT_FALSE(field->left);
  EXPECT_EQ(field->wave, 3);
  EXPECT_TRUE(field->revive);
  EXPECT_EQ(field->progressId, 9);
  EXPECT_TRUE(field->terminal);
  EXPECT_FALSE(field->result);
  EXPECT_THROW(ReqBattleLocal().Load(4), std::exception) << "no entry for wave 4";
}

TEST_F(BattleLocal, PveNextAnswersAtOnceAndSendsNothing) {
  Ptr<BattleField> got;
  int runs = 0;
  ReqBattleLocal().PveNext(
      [&](Ptr<BattleField> f) {
        got = std::move(f);
        ++runs;
      },
      12345, 3);
  EXPECT_EQ(runs, 1) << "the callback runs before the call returns";
  ASSERT_TRUE(got);
  EXPECT_EQ(got->progressId, 9);
  EXPECT_TRUE(sender->calls.empty());
  EXPECT_THROW(ReqBattleLocal().PveNext([](Ptr<BattleField>) {}, 0, 7), std::exception);
}

TEST_F(BattleLocal, SaveWritesTheWaveFileOfTheCacheFolder) {
  auto field = ReqBattleLocal().Load(3);
  field->wave = 5;
  ReqBattleLocal().Save(field, 5);
  // Had the second save appended, the file would hold 32 bytes instead of the 16 of kWave3 and the
  // comparison below would fail.
  ReqBattleLocal().Save(field, 5);  // replaces the file of that name
  std::string bytes;
  ASSERT_TRUE(Paths::ReadFile((folder / "ResNew" / "BattleField5.xml").string(), bytes));
  std::vector<uint8_t> expected = kWave3;
  // The wave is byte 4, after the leading 0x01 and three zero bytes; turning 3 into 5 there is the
  // only difference allowed.
  expected[4] = 0x05;
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
  EXPECT_THROW(ReqBattleLocal().Load(5), std::exception) << "what was saved is a file, not an archive entry";
}

}  // namespace
