// The scripted player's table, filled after the features have registered: the login walk, the screen on top, and
// the openers of screens and fights that no button leads to (or whose button is deep in a road the player does not
// walk). The product's registration fills none of it.
#include "app/DriveHooks.h"

#include "app/DriveBattle.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/BattleTest.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "core/BaseModel.h"
#include "core/PersistInstance.h"
#include "dollhouse/events/SweepManager.h"
#include "hall/MainGame.h"
#include "heroes/growth/advance/Reincarnation.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"
#include "items/rules/ItemLinks.h"
#include "login/RegisterLogin.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/seasons/GameModel.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

// The gate that the item pop-ups jump onto (normal mode).
constexpr int32_t kDriveJumpGate = 33;

// The squad chooser, which only the fights' own roads open.
void OpenDriveChooser(RoleExecuteType type, int32_t recordId) {
  BaseModel fight;
  fight.SetInt("executeType", static_cast<int32_t>(type));
  fight.SetInt("pvpRecordId", recordId);
  fight.SetInt("gateId", 1);
  fight.SetBool("common", true);
  GotoHelper::OpenAtOnce(LineUpLinks::kChooseRole, fight);
}

// The money tree's pop-up, which only a tap on the tree in the own house opens: once the own house stands after
// the hall's house button, its tree is tapped for the player (for up to ten seconds of frames).
Routine ShowTreeWhenHouseStands() {
  for (int frame = 0; frame < 600; ++frame) {
    SweepManager* sweep = SweepManager::Ins();
    const bool own = !SweepManager::ownHouse || SweepManager::ownHouse();
    if (sweep && own && Screens::Current() == "MainDollHouseController") {
      sweep->GoToTreeView();
      co_return;
    }
    co_await EndOfFrame();
  }
}

void AtOnce(const char* name) {
  DriveHooks::Get().openers[name] = [name] { GotoHelper::OpenAtOnce(name); };
}

}  // namespace

namespace DriveHooks {

Table& Get() {
  static Table table;
  return table;
}

void Fill() {
  Table& t = Get();
  t.enter = LoginDrive::Enter;
  t.landed = LoginDrive::Landed;
  t.topScreen = [] { return Screens::Current(); };
  t.topScreenShown = [] { return Screens::CurrentShown(); };
  auto& openers = t.openers;
  openers[BattleTest::kName] = BattleTest::Start;
  AddDriveBattleOpeners();
  AtOnce(GotoHelper::kPack);
  AtOnce(GotoHelper::kCompound);
  AtOnce(GotoHelper::kRadar);
  AtOnce(GotoHelper::kCharge);
  AtOnce(GotoHelper::kTenLucky);
  // The hall's league button, after its join-level test: a member goes to the league's hub.
  openers[GotoHelper::kLeague] = [] { GotoHelper(nullptr).Go(GotoHelper::kLeague); };
  // The hall's house button: the own house, whose scene change the hall hosts.
  openers[GotoHelper::kDollHouse] = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) GotoHelper(hall).Go(GotoHelper::kDollHouse);
  };
  openers["MONEYTREE"] = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) GotoHelper(hall).Go(GotoHelper::kDollHouse);
    PersistInstance::Instance().StartRoutine(ShowTreeWhenHouseStands());
  };
  // Roads into features that the random walk seldom finds its way to, each by the hall's own way there (its
  // unlock test first).
  for (const char* key :
       {GotoHelper::kChat, GotoHelper::kTranscript, ItemLinks::kArena, ItemLinks::kSuperArena, ItemLinks::kStarPve})
    openers.try_emplace(key, [key] {
      if (UIMainGameView* hall = UIMainGameView::Instance()) GotoHelper(hall).Go(key);
    });
  openers["ChooseDefence"] = [] { OpenDriveChooser(RoleExecuteType::PVP_DEF, -1); };
  // The veteran's revengeable plunder record.
  openers["ChooseRevenge"] = [] { OpenDriveChooser(RoleExecuteType::PVP_REV, 801); };
  openers["ChooseReplay"] = [] { OpenDriveChooser(RoleExecuteType::PVP_REPLAY, 7); };
  openers["ChooseLoot"] = [] { OpenDriveChooser(RoleExecuteType::PVE_PROP, -1); };
  // The earlier intensify preview and the reincarnation preview, which no button opens.
  openers["EuipmentIntensifyController"] = [] { UIManager::NextMoudle(MakePtr<EuipmentIntensifyController>()); };
  openers["ReincarnationController"] = [] { UIManager::NextMoudleForNewWin(MakePtr<ReincarnationController>()); };
  openers["GateJump"] = [] { ChapterHelper::GotoFB(kDriveJumpGate, false); };
  // The sprite road is a small window over the screen it is opened from, as the season screen's road button opens it.
  openers["SpriteRoadController"] = [] { UIManager::NextMoudleForNewWin(MakePtr<SpriteRoadController>()); };
  // Every other screen opens as the next screen.
  for (const std::string& name : Screens::Names()) openers.try_emplace(name, [name] { Screens::Open(name); });
}

}  // namespace DriveHooks
