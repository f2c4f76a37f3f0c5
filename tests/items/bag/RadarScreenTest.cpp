// The pet radar from its real template: more pets than appear markers and qualities outside the colour table are
// all drawn, and a refresh that is already due is asked for once, not again for a reply that is due as well.
#include "IconFixture.h"
#include "TableRows.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqPet.h"
#include "items/radar/PetRadarView.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/HeroRecords.h"
#include "net/codec/Packet.h"
#include "ui/UIManager.h"

namespace {

constexpr int64_t kHourMs = 3600 * 1000;

class RadarScreen : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
    PutTable(Rows<PetConfig>{Row<PetConfig>([](PetConfig& p) {
      p.id = 5;
      p.name = "铃兔";
      p.modelId = 905;
    })});
  }
  void TearDown() override {
    sender->calls.clear();
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    IconTest::TearDown();
  }
  static Ptr<PetPlace> Place(int64_t refreshTime, const std::vector<int32_t>& qualities) {
    auto place = MakePtr<PetPlace>();
    place->refreshTime = refreshTime;
    int k = 0;
    for (int32_t q : qualities)
      place->petInfoList.push_back(Row<PlaceInfo>([&](PlaceInfo& p) {
        p.gateId = 3;
        p.petId = 5;
        p.x = -120 + 20 * k++;
        p.y = 40;
        p.quality = q;
      }));
    return place;
  }
  PetRadarView& Open() {
    controller = MakePtr<PetRadarController>();
    UIManager::NextMoudleForNewWin(controller);
    Frames(10);
    EXPECT_TRUE(controller->view);
    return *controller->view;
  }
  size_t Shows() const {
    size_t n = 0;
    for (const auto& c : sender->calls)
      if (c.function == "G:PetHandler.show") ++n;
    return n;
  }
  Ptr<PetRadarController> controller;
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(RadarScreen, MorePetsThanMarkersAndOddQualitiesAreAllDrawn) {
  const std::vector<int32_t> qualities = {0, 1, 2, 3, 4, 5, 6, 7, 12, -1};
  extra().petPlace = Place(UserInstance::instance().GetServerTime(), qualities);
  PetRadarView& v = Open();
  Wait(3);
  Node* centre = v.node().FindDeep("centerPoint");
  ASSERT_TRUE(centre);
  std::vector<Label*> names;
  for (auto& pet : centre->children())
    if (!pet->IsDestroying())
      if (Node* n = pet->FindDeep("Name_Label")) names.push_back(n->GetComponent<Label>());
  ASSERT_EQ(names.size(), qualities.size());
  int markers = 0;
  for (auto& m : v.node().FindDeep("appearPoints")->children()) markers += m->activeSelf();
  EXPECT_EQ(markers, 8);
  auto colourOf = [](int32_t entry) { return PetHeadIcon::GetColorByValue(PetHeadIcon::levelBgColor.at(entry)); };
  EXPECT_EQ(names[8]->color(), colourOf(7));  // quality 12: the table's last entry
  EXPECT_EQ(names[9]->color(), colourOf(0));  // quality -1: its first
  EXPECT_EQ(names[3]->color(), colourOf(3));
}

TEST_F(RadarScreen, ADueRefreshIsAskedForOnce) {
  const int64_t now = UserInstance::instance().GetServerTime();
  extra().petPlace = Place(now - 4 * kHourMs, {1});
  PetRadarView& v = Open();
  ASSERT_EQ(Shows(), 1u);
  // The server's answer is due as well: the radar shows it and waits, rather than asking again and again.
  Message m;
  RemoteCodec::WriteResults(ReqPet::kShow, m, {Place(now - 5 * kHourMs, {2, 3})});
  sender->Last().Answer(m.FormatLocal());
  Wait(3);
  EXPECT_EQ(Shows(), 1u);
  EXPECT_EQ(v.curRefreshPoint.size(), 2u);
  EXPECT_EQ(TextOf(v.node(), "timeLabel"), "00:00:00");
}

TEST_F(RadarScreen, TheCountDownRunsOnTheServersClock) {
  // The device's clock is an hour and a half behind the server's: the time left is still the server's.
  UserInstance::instance().Delta_T = 90 * 60 * 1000;
  const int64_t now = UserInstance::instance().GetServerTime();
  extra().petPlace = Place(now - kHourMs, {1});
  PetRadarView& v = Open();
  const std::string left = TextOf(v.node(), "timeLabel");
  EXPECT_TRUE(left == "02:00:00" || left == "01:59:59") << left;
  EXPECT_EQ(Shows(), 0u);
}

}  // namespace
