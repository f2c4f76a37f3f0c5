#include "ui/GotoHelper.h"

#include <array>
#include <string_view>

#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/base/OrderedMap.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "resources/CacheStrategy.h"
#include "resources/LoadingManager.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/LandLoading.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

OrderedMap<std::string, Opener>& Openers() {
  static OrderedMap<std::string, Opener> table;
  return table;
}

// The keys of the hall's buttons: only these names go through `GotoModuleString`.
constexpr std::array<std::string_view, 20> kHallKeys = {
    GotoHelper::kCompound, GotoHelper::kActivityCenter, GotoHelper::kLeague,   GotoHelper::kFirstCharge,
    GotoHelper::kAdView,   GotoHelper::kActivity,       GotoHelper::kCharge,   GotoHelper::kPack,
    GotoHelper::kRole,     GotoHelper::kRadar,          GotoHelper::kLineUp,   GotoHelper::kHouseItem,
    GotoHelper::kFriends,  GotoHelper::kMail,           GotoHelper::kTenLucky, GotoHelper::kShop,
    GotoHelper::kRank,     GotoHelper::kAnswerQuestion, GotoHelper::kPet,      GotoHelper::kTask};

struct OpenLevelKey {
  std::string_view key, ico;
};
constexpr std::array<OpenLevelKey, 4> kOpenLevels = {{{GotoHelper::kCompound, "compound"},
                                                      {GotoHelper::kRadar, "radar"},
                                                      {GotoHelper::kDollHouse, "dollhouse"},
                                                      {GotoHelper::kHouseItem, "furniture"}}};

void ComingSoon() { MsgToastController::Show("敬请期待"); }

// The screen on top may be left now. A guided step that only the guide moves on keeps the player there, whatever
// shortcut a bar or a pop-up over it offers (a purchase short of diamonds leads to the recharge screen); the way
// home stays open.
bool TopLetsLeave(const std::string& key) {
  if (key == GotoHelper::kMainGame) return true;
  Ptr<BaseController> c = UIManager::getCurrUIController();
  BaseView* v = c ? c->GetView() : nullptr;
  return !v || v->LetsLeave();
}

// Held by a routine that waits behind the loading mask: a routine stopped with the component that runs it (the
// screen closed in the same frame) never opens anything, so the mask it waited behind comes down with it.
struct MaskUntilOpened {
  bool handedOver = false;
  MaskUntilOpened() = default;
  MaskUntilOpened(const MaskUntilOpened&) = delete;
  MaskUntilOpened& operator=(const MaskUntilOpened&) = delete;
  ~MaskUntilOpened() {
    if (!handedOver && (UILoading::IsShown() || UILoading::maxLevel() > 0)) UILoading::Close(UILoading::LOADINGRES);
  }
};

}  // namespace

namespace Navigator {
void Register(const std::string& key, Opener opener) { Openers()[key] = std::move(opener); }
bool Has(const std::string& key) { return Openers().Contains(key); }
void Clear() { Openers() = {}; }

void AnswerFromSession() {
  openLevel = [](const std::string& ico) -> std::optional<int> {
    for (const Ptr<OpenLevelDefine>& row : XmlSysConfig::OpenLevelDefineList())
      if (row && row->ico == ico) return row->level;
    return std::nullopt;
  };
  playerLevel = [] {
    Ptr<UserData> user = UserInstance::UserData();
    return user ? int(user->level) : 0;
  };
  ownsPet = [] {
    const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
    if (!extra) return false;
    for (const Ptr<PlayerPet>& pet : extra->petList)
      if (pet) return true;
    return false;
  };
  joinLeagueLevel = []() -> std::optional<int> {
    const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
    if (!info) return std::nullopt;
    return info->joinLeagueLv;
  };
}
}  // namespace Navigator

GotoHelper::Mode GotoHelper::ModeOf(const std::string& k) {
  for (std::string_view w : {kActivity, kAnswerQuestion, kAdView, kActivityCenter})
    if (k == w) return Mode::Window;
  if (k == kRadar || k == StaticModelController::kGainLingxiPower) return Mode::AtOnceWindow;
  for (std::string_view a : {kPet, kChat, kLeague})
    if (k == a) return Mode::AtOnce;
  return Mode::Next;
}

bool GotoHelper::Unlocked(const std::string& key) {
  for (const OpenLevelKey& o : kOpenLevels) {
    if (key != o.key || !Navigator::openLevel || !Navigator::playerLevel) continue;
    std::optional<int> need = Navigator::openLevel(std::string(o.ico));
    if (need && Navigator::playerLevel() < *need) {
      MsgToastController::Show("未达到开放等级");
      return false;
    }
  }
  if (key == kLeague && Navigator::joinLeagueLevel && Navigator::playerLevel)
    if (std::optional<int> need = Navigator::joinLeagueLevel(); need && Navigator::playerLevel() < *need) {
      MessageController::Get().Show("您的等级不足" + std::to_string(*need) + "级，请加油升级");
      return false;
    }
  if (key == kPet && Navigator::ownsPet && !Navigator::ownsPet()) {
    MsgToastController::Show("未达到开启条件");
    return false;
  }
  return true;
}

bool GotoHelper::Go(const std::string& key, const std::any& arg) { return Open(key, arg, ModeOf(key)); }

bool GotoHelper::GoWindow(const std::string& key, const std::any& arg) { return Open(key, arg, Mode::Window); }

bool GotoHelper::Open(const std::string& key, const std::any& arg, Mode mode) {
  if (!TopLetsLeave(key)) return false;
  const Opener* o = Openers().Find(key);
  if (!o && key == kDollHouse && Screens::Has(kHouseHome)) return Unlocked(key) && EnterOwnHouse();
  // The key's own unlock test speaks first: a locked feature shows its level message, built or not.
  if (!Unlocked(key)) return false;
  if (!o) {
    ComingSoon();
    return false;
  }
  if (o->run) {
    o->run(*this, arg);
    return true;
  }
  Ptr<BaseController> bc = o->make ? o->make(arg) : Ptr<BaseController>();
  if (!bc) {
    ComingSoon();
    return false;
  }
  switch (mode) {
    case Mode::Next:
      if (!HostReady() || !bc->CheckModuleEnable()) return false;
      NextModule(bc);
      return true;
    case Mode::Window:
      if (!HostReady()) return false;
      NextModuleForWin(bc);
      return true;
    case Mode::AtOnce:
      return bool(UIManager::NextMoudle(bc));
    case Mode::AtOnceWindow:
      return bool(UIManager::NextMoudleForNewWin(bc));
  }
  return false;
}

bool GotoHelper::OpenAtOnce(const std::string& key, const std::any& arg) {
  if (!TopLetsLeave(key)) return false;
  const Opener* o = Openers().Find(key);
  // A flow of the feature's own (a small pop-up, say) runs without a host.
  if (o && o->run) {
    GotoHelper helper(nullptr);
    o->run(helper, arg);
    return true;
  }
  Ptr<BaseController> bc = o && o->make ? o->make(arg) : Ptr<BaseController>();
  if (!bc) {
    ComingSoon();
    return false;
  }
  return bool(UIManager::NextMoudle(bc));
}

bool GotoHelper::ReplaceAtOnce(const std::string& key, const std::any& arg) {
  const Opener* o = Openers().Find(key);
  Ptr<BaseController> bc = o && o->make ? o->make(arg) : Ptr<BaseController>();
  if (!bc) {
    ComingSoon();
    return false;
  }
  return bool(UIManager::ToNextMudelRemoveBefore(bc));
}

void GotoHelper::ClickActivity() {
  const Opener* o = Openers().Find(kActivity);
  Ptr<BaseController> bc = o && o->make ? o->make({}) : Ptr<BaseController>();
  if (!bc) {
    ComingSoon();
    return;
  }
  if (HostReady() && bc->CheckModuleEnable()) NextModule(bc);
}

void GotoHelper::NextModule(Ptr<BaseController> bc) {
  if (!HostReady() || !bc) return;
  UILoading::Show(UILoading::LOADINGRES);
  mb_->StartRoutine(OpenLater(bc, false));
}

void GotoHelper::NextModuleForWin(Ptr<BaseController> bc) {
  if (!HostReady() || !bc) return;
  UILoading::Show(UILoading::LOADINGRES);
  mb_->StartRoutine(OpenLater(bc, true));
}

Routine GotoHelper::OpenLater(Ptr<BaseController> bc, bool window) {
  MaskUntilOpened mask;
  co_await EndOfFrame();
  Ptr<BaseController> opened = window ? UIManager::NextMoudleForNewWin(bc) : UIManager::NextMoudle(bc);
  // Nothing opened (refused, or limited to builds with recharging): the mask raised here must not stay.
  bool limited = bc->GetPrefabAttr().appleIOSLimit && !UiHooks::ShowCharge();
  mask.handedOver = opened && !limited;
}

bool GotoHelper::EnterOwnHouse() {
  const UserInstance* u = UserInstance::HasInstance() ? &UserInstance::instance() : nullptr;
  const auto* houses = u && u->playerExtra ? &u->playerExtra->dollHouseList : nullptr;
  // No house to enter, or no host to run the wait: nothing opens and no mask is raised.
  if (!houses || houses->empty() || !houses->front() || !HostReady()) {
    ComingSoon();
    return false;
  }
  UILoading::Show(UILoading::LOADINGRES);
  mb_->StartRoutine(EnterHouseLater(houses->front()->addressId));
  return true;
}

Routine GotoHelper::EnterHouseLater(int addressId) {
  MaskUntilOpened mask;
  co_await EndOfFrame();
  mask.handedOver = true;  // the loading screens take the mask from here
  UIManager::CrossScenceLoading(
      [](Ptr<LandLoadingController> loading) {
        LoadingManager& lm = LoadingManager::instance();
        lm.XMove(0.1f);
        if (dropHallStage) dropHallStage();
        lm.XMove(0.15f);
        // The house needs the memory that the hall's pictures and the common effects hold.
        CacheStrategies::cacheStrategry().ReleaseMemForIntoDollhouse();
        lm.XMove(0.25f);
        UIManager::NowTime("CrossScenceLoading start");
        loading->startLoading = [](LandLoadingView&) {};
        loading->nextModule = Screens::Create(kHouseHome);
        loading->autoFinish = false;  // the house's home screen ends the loading itself
      },
      std::string(UIManager::S_DollHouse) + std::to_string(addressId), kHouseSubMid);
}

int GotoHelper::FindCurrentSection() {
  Ptr<PlayerCareer> career = UserInstance::HasInstance() ? UserInstance::instance().GetPlayerCareer() : nullptr;
  int maxGate = career ? career->maxGateId : 0;
  Ptr<GateDefine> gate = maxGate ? ChapterHelper::GetSingleGateDefine(maxGate) : nullptr;
  if (!gate) return 1;
  if (ChapterHelper::FindGateStar(maxGate, false) >= 1)
    if (Ptr<GateDefine> next = ChapterHelper::GetSingleGateDefine(maxGate + 1)) return next->sectionId;
  return gate->sectionId;
}

void GotoHelper::BackHome() {
  // From the hall's own scene the stack unwinds to the hall; from another scene (the doll house's) the hall's
  // scene loads again, so that the hall never opens in a scene that is not its own.
  if (UiHooks::currentScene == UIManager::S_Main) {
    if (UIManager::BackViewWithLoading(kMainGameController)) return;
    // No hall was left: everything above the bottom has gone, and a new hall opens behind a loading screen.
    const Opener* o = Openers().Find(kMainGame);
    if (Ptr<BaseController> hall = o && o->make ? o->make({}) : Ptr<BaseController>()) {
      UIManager::BackViewWithLoading(hall);
      return;
    }
  }
  if (UiHooks::currentScene != UIManager::S_Main && UIManager::BackToHallScene()) return;
  OpenAtOnce(kMainGame);
}

void MainPageNavigator::GotoModuleString(const std::string& name) {
  for (std::string_view k : kHallKeys)
    if (name == k) {
      GotoHelper(this).Go(name, name == GotoHelper::kShop ? std::any(1) : std::any());
      return;
    }
}

void MainPageNavigator::BuyGold() { GotoHelper(this).Go(StaticModelController::kBuyGold); }
void MainPageNavigator::BuyEnergy() { GotoHelper(this).Go(StaticModelController::kBuyEnergy); }
void MainPageNavigator::BuyDiamond() { GotoHelper::OpenAtOnce(GotoHelper::kCharge); }
