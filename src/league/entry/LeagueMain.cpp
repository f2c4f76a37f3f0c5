#include "league/entry/LeagueMain.h"

#include "api/ReqLeague.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/LeagueRecords.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kTerritory = "LeagueTerritoryController";
constexpr const char* kList = "LeagueListController";
constexpr const char* kCreate = "CreateLeagueController";

void OpenByName(const char* name, bool window) {
  Ptr<BaseController> c = Screens::Create(name);
  if (!c) {
    GLog::LogWarning(std::string("league: no screen ") + name);
    MsgToastController::Show("敬请期待");
    return;
  }
  if (window)
    UIManager::NextMoudleForNewWin(c);
  else
    UIManager::NextMoudle(c);
}
}  // namespace

namespace LeagueEntry {

void OnClickLeague() {
  Ptr<UserData> user = UserInstance::UserData();
  if (!user) return;
  ReqLeague().QueryPlayerIsLeagueMember(Callback<Ptr<League>>(&isLeagueMemberCallBack), user->playerId);
}

void isLeagueMemberCallBack(Ptr<League> league) {
  if (!league) return;
  if (league->id == -1) {
    UIManager::NextMoudle(MakePtr<LeagueMainController>());
    return;
  }
  LeagueInfoMgr::Instacne().SetLeague(league);
  OpenByName(kTerritory, false);
}

Refusal FoundingRefusal(const UserData& user, const LeagueDyamicInfo& info) {
  if (user.level < info.createLeagueLv) return Refusal::Level;
  if (user.diamond < info.consumeDiamon) return Refusal::Diamond;
  if (user.gold < info.consumeGold) return Refusal::Gold;
  return Refusal::None;
}

std::string LevelText(int32_t lv) { return "您还不够强大，请提升等级至" + std::to_string(lv) + "级再来吧"; }
std::string DiamondText(int32_t c) {
  const std::string n = std::to_string(c);
  return "创建家族需钻石" + n + ",你的钻石不足" + n + "，无法创建家族";
}
std::string GoldText(int32_t g) { return "您的金币不足" + std::to_string(g) + "，无法创建家族"; }

}  // namespace LeagueEntry

void LeagueMainView::InitView() {
  closeButton->OnClick(BackHandler());
  leagueListBtn->OnClick({this, &LeagueMainView::onClickLeagueListBtn});
  createLeagueBtn->OnClick({this, &LeagueMainView::onClickCreateLeagueBtn});
  const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
  createCost->node().SetActive(bool(info));
  if (info)
    createCost->SetText("创建消耗：" + std::to_string(info->consumeDiamon) + "钻石　" +
                        std::to_string(info->consumeGold) + "金币");
}

void LeagueMainView::onClickLeagueListBtn() { OpenByName(kList, false); }

void LeagueMainView::onClickCreateLeagueBtn() {
  if (getConditionResult()) OpenByName(kCreate, true);
}

bool LeagueMainView::getConditionResult() {
  Ptr<UserData> user = UserInstance::UserData();
  const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
  if (!user || !info) {
    GLog::LogWarning("league: founding checked without a player or the league's login data");
    return false;
  }
  using LeagueEntry::Refusal;
  switch (LeagueEntry::FoundingRefusal(*user, *info)) {
    case Refusal::Level:
      MessageController::Get().Show(LeagueEntry::LevelText(info->createLeagueLv));
      return false;
    case Refusal::Diamond: {
      const std::string text = LeagueEntry::DiamondText(info->consumeDiamon);
      MessageController::Get().ShowChargeDialog(text, 0, "确定", text);
      return false;
    }
    case Refusal::Gold:
      MessageController::Get().Show("", LeagueEntry::GoldText(info->consumeGold), "购买", "取消",
                                    Callback<>([] { BuyGoldEnergyController::Get().BuyGold(); }), {});
      return false;
    case Refusal::None:
      return true;
  }
  return false;
}
