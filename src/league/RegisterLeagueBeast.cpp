/*
 * Binds controllers to their views and component classes to template names, adds two navigation
 * entries and listens to three server pushes. The boss push and the mine battle result carry text
 * and go straight to a view, so they are dropped unless that view belongs to the controller on
 * top. The mine push carries a record and goes to the shared mine state, whichever screen shows.
 * The handlers look up the live view at the moment a push arrives instead of capturing one, so
 * this can run before the screens it names have been opened.
 */
#include "league/RegisterLeagueBeast.h"

#include "api/PushDefault.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "core/Log.h"
#include "league/beast/LeagueMagicalPower.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "league/boss/LeagueBossBattle.h"
#include "league/mines/LeagueMineGuard.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "league/mines/LeagueMineMain.h"
#include "league/mines/LeagueSnatchMine.h"
#include "league/rules/LeagueLinks.h"
#include "league/widgets/MagicalPowerItem.h"
#include "model/LeagueRecords.h"
#include "net/SessionPushes.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

void RegisterLeagueBeast() {
  Screens::Register<LeagueMonsterShowController, LeagueMonsterShowView>(LeagueMonsterShowController::kName,
                                                                        "LeagueMonsterShowView");
  Screens::Register<ChangeMonsterNameController, ChangeMonsterNameView>(ChangeMonsterNameController::kName,
                                                                        "ChangeMonsterNameView");
  Templates::RegisterComponent<LeagueMonsterProperty>("LeagueMonsterProperty");
  Templates::RegisterComponent<LeagueMonsterEquipment>("LeagueMonsterEquipment");
  Templates::RegisterComponent<LeagueMonsterSkill>("LeagueMonsterSkill");
  Templates::RegisterComponent<MonsterSkillItem>("MonsterSkillItem");
  Templates::RegisterComponent<MonsterSkillInfoView>("MonsterSkillInfoView");
  Templates::RegisterComponent<UpgradeMonsterSkillLevelView>("UpgradeMonsterSkillLevelView");
  Templates::RegisterComponent<LeagueMonsterChangeLife>("LeagueMonsterChangeLife");
  Templates::RegisterComponent<MonsterBaseInfo>("MonsterBaseInfo");
  Templates::RegisterComponent<LeagueMonsterShape>("LeagueMonsterShape");
  Templates::RegisterComponent<MonsterSuitInfoItem>("MonsterSuitInfoItem");
  Templates::RegisterComponent<LeagueMonsterMagical>("LeagueMonsterMagical");
  Templates::RegisterComponent<MonsterMagicalItem>("MonsterMagicalItem");
  Templates::RegisterComponent<LeagueMonsterUpgrade>("LeagueMonsterUpgrade");
  Templates::RegisterComponent<MagicalPowerItem>("MagicalPowerItem");
  Screens::Register<LeagueMagicalPowerController, LeagueMagicalPowerView>(LeagueMagicalPowerController::kName,
                                                                          "LeagueMagicalPowerView");
  // The boss, as a window over the dungeons it is opened from; the push of a member's fight reaches it only while
  // it is the screen on top.
  Screens::Register<LeagueBossBattleController, LeagueBossBattleView>(LeagueBossBattleController::kName,
                                                                      "LeagueBossBattleView");
  Templates::RegisterComponent<LeagueBossInfoItem>("LeagueBossInfoItem");
  // The boss can be opened with or without a dungeon row in arg. Both cases end in a fresh
  // controller, so nothing of an earlier visit is carried over.
  Navigator::Register(LeagueLinks::kBoss, {.run = [](GotoHelper&, const std::any& arg) {
                        auto c = MakePtr<LeagueBossBattleController>();
                        // The pointer form of any_cast gives null on an empty or differently typed
                        // argument instead of throwing. The stored type must be exactly
                        // Ptr<LeagueCopyDefine>; with anything else the window still opens and the
                        // controller keeps its own initial row.
                        if (const auto* row = std::any_cast<Ptr<LeagueCopyDefine>>(&arg)) c->leagueCopyDefine = *row;
                        UIManager::NextMoudleForNewWin(c);
                      }});
  SessionPushes::Of(PushDefault::kPushLeagueBossHp).Add(Callback<std::string>([](std::string text) {
    // A raw pointer is enough here, because it is fetched again for each push and not kept after
    // the handler returns.
    LeagueBossBattleView* view = LeagueBossBattleView::instance.get();
    Ptr<BaseController> top = UIManager::getCurrUIController();
    // A live view is not enough: the boss window may exist while another window covers it.
    // Comparing the top controller's view with the instance drops the push in that case. The test
    // also comes before the parsing, so a malformed text is logged only while the boss is on top.
    if (!view || !top || top->GetView() != view) return;
    const auto hit = BossRules::ParsePush(text);
    // A text that does not parse stops here, so the record list never receives a half-read name or
    // damage.
    if (!hit) {
      GLog::LogWarning("league boss: a boss push that is not a name and a damage: " + text);
      return;
    }
    view->updateLeagueBossRecord(hit->name, hit->damage);
  }));
  // The mines: the map (by the name the hub and the league tasks open it by), a mine's detail, and the mine push
  // that keeps the shared state current whatever screen shows.
  Screens::Register<LeagueMineMainController, LeagueMineMainView>(LeagueMineMainController::kName,
                                                                  "LeagueMineMainView");
  Screens::Register<LeagueMineInfoMgrController, LeagueMineInfoMgrView>(LeagueMineInfoMgrController::kName,
                                                                        "LeagueMineInfoMgrView");
  Templates::RegisterComponent<MineItem>("MineItem");
  Templates::RegisterComponent<LeagueMineInfoModuleView>("LeagueMineInfoModuleView");
  Templates::RegisterComponent<LeagueMineGuardArmyView>("LeagueMineGuardArmyView");
  Templates::RegisterComponent<LeagueDefendItem>("LeagueDefendItem");
  Templates::RegisterComponent<LeagueMineGuardMonsterView>("LeagueMineGuardMonsterView");
  Templates::RegisterComponent<MineMonsterSkillItem>("MineMonsterSkillItem");
  SessionPushes::Of(PushDefault::kPushLeagueMine).Add(Callback<Ptr<LeagueMine>>([](Ptr<LeagueMine> mine) {
    // No view is looked up, unlike in the two text pushes: the manager is updated even when no
    // mine screen is open, and a mine screen opened later can start from current data.
    LeagueMineInfoMgr::leagueMineInfoMgr().refresLeagueMines(mine);
  }));
  // The snatch screen and its phase panels; a fight's result reaches it only while it is the screen on top.
  Screens::Register<LeagueSnatchMineController, LeagueSnatchMineView>(LeagueSnatchMineController::kName,
                                                                      "LeagueSnatchMineView");
  Templates::RegisterComponent<LeagueMineBattleMonster>("LeagueMineBattleMonster");
  Templates::RegisterComponent<LeagueMineBattleTeam>("LeagueMineBattleTeam");
  Templates::RegisterComponent<MineDefendPlayer>("MineDefendPlayer");
  SessionPushes::Of(PushDefault::kPushLeagueMineBattleResult).Add(Callback<std::string>([](std::string text) {
    LeagueSnatchMineView* view = LeagueSnatchMineView::instance.get();
    Ptr<BaseController> top = UIManager::getCurrUIController();
    // The same test as for the boss push: a result that arrives while the snatch screen is absent
    // or covered is discarded, not queued for later.
    if (!view || !top || top->GetView() != view) return;
    const auto result = SnatchRules::ParseBattleResult(text);
    // The three values are passed on together or not at all; the raw text goes to the log so that
    // a changed push format can be recognised.
    if (!result) {
      GLog::LogWarning("league mines: a battle result that is not a mine, a health and a record: " + text);
      return;
    }
    view->resreshRecords(result->mineId, result->hp, result->record);
  }));
  // The line-up's way to the beast's bonuses, once it has checked that the player belongs to a league.
  Navigator::Register(LineUpLinks::kLeagueMagical, {.run = [](GotoHelper&, const std::any&) {
                        // The controller is created on each call and the navigation argument is
                        // ignored, so this entry needs nothing from its caller.
                        UIManager::NextMoudleForNewWin(MakePtr<LeagueMagicalPowerController>());
                      }});
}
