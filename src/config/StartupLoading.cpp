/*
 * Runs two start-up stages: the wrapper loads the archive while the hot update works, and
 * ReadPersistent then builds the tables for the landing screen. The functions in LandingHooks are
 * optional, and an unset one just skips its step. The table work is split by EndOfFrame waits, so
 * that frames can pass between the groups.
 */
#include "config/StartupLoading.h"

#include <algorithm>

#include "config/ConfigHooks.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "engine/base/Log.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"

namespace {

constexpr const char* kLoadingTip = "正在加载配置文件";
constexpr float kTipHold = 1.0f;
constexpr float kTipFade = 0.38f;

void SubLoad(float start, float end) {
  if (LandingHooks::subLoad) LandingHooks::subLoad(start, end);
}
void EasyMove(float progress) {
  if (LandingHooks::easyMove) LandingHooks::easyMove(progress);
}
void WarmUp(const std::string& path) {
  if (LandingHooks::warmUpTexture) LandingHooks::warmUpTexture(path);
}

void BuildRolesAndWarmUp() {
  if (LandingHooks::prepareDollHouse) LandingHooks::prepareDollHouse();
  for (int i = 1; i <= 4; ++i) WarmUp(GameTool::GetBigBackground("Activity/direct" + std::to_string(i)));
  for (const Ptr<RoleConfig>& role : XmlSysConfig::RoleList())
    if (role && role->display) WarmUp(GameTool::GetBigHeadIconByItemId(role->id));
}

}  // namespace

namespace DbUtil {

Routine LoadXmlZipsWithWrapper(ServerListTip screen) {
  if (xmlLoadFinish) co_return;
  if (screen.showLoadingInfo) screen.showLoadingInfo(kLoadingTip);
  std::function<void()> removeUpdater;
  if (HotUpdateLink::addUpdater) {
    // Cleared before addUpdater runs, because the updater starts its own work there and may set
    // the flags; clearing them afterwards could erase its result and leave the wait below without
    // an end.
    HotUpdateLink::updateDone = false;
    HotUpdateLink::contentReady = false;
    HotUpdateLink::serverTip = screen;
    removeUpdater = HotUpdateLink::addUpdater();
  } else {
    // With no updater nothing else here would set the flag, and the Until below would keep
    // waiting.
    HotUpdateLink::updateDone = true;
  }
  co_await LoadXmlZips();
  co_await Until([] { return HotUpdateLink::updateDone; });
  co_await Seconds(kTipHold);
  if (screen.fadeOut) screen.fadeOut();
  co_await Seconds(kTipFade);
  if (screen.showLoadingInfo) screen.showLoadingInfo("");
  if (removeUpdater) removeUpdater();
}

}  // namespace DbUtil

void LoadSystemConfig::StartLoading(Component& llv, Callback<> loadFileFinish) {
  llv.StartRoutine(ReadPersistent(std::move(loadFileFinish)));
}

// Takes the callback by value so that the coroutine frame keeps it alive across the waits.
Routine LoadSystemConfig::ReadPersistent(Callback<> loadFileFinish) {
  SubLoad(0.05f, 0.2f);
  SubLoad(0.2f, 0.6f);
  if (LandingHooks::loadDefaultRoleRes) co_await LandingHooks::loadDefaultRoleRes();

  SubLoad(0.6f, 0.65f);
  // The archive's failure texts override the built-in ones before anything can show them.
  if (DbUtil::xmlBytes.Contains("ExceptionEntity.xml")) co_await DoLoadXml();
  BuildRolesAndWarmUp();
  co_await EndOfFrame();

  // The results are not used: these calls and the groups below serve to build the tables ahead of
  // their first use.
  XmlSysConfig::SkillList();
  XmlSysConfig::houseItem();
  XmlSysConfig::roleGarment();
  XmlSysConfig::GateDefine();
  co_await EndOfFrame();

  XmlSysConfig::GateStarAward();
  XmlSysConfig::CombineList();
  XmlSysConfig::PermitQuestDefines();
  XmlSysConfig::RoleEquipList();
  XmlSysConfig::RelationConf();
  co_await EndOfFrame();

  XmlSysConfig::SkillLevelList();
  co_await EndOfFrame();

  XmlSysConfig::NcpRoleList();
  XmlSysConfig::AttackConstList();
  co_await EndOfFrame();

  XmlSysConfig::ItemList();
  XmlSysConfig::RoleBaseList();
  XmlSysConfig::ActiveDefineList();
  XmlSysConfig::TaskDefineList();
  XmlSysConfig::AchieDefineList();
  co_await EndOfFrame();

  if (LandingHooks::cacheStaticDefaultBg) LandingHooks::cacheStaticDefaultBg();
  SubLoad(0.65f, 0.75f);
  afterLoading(loadFileFinish);
}

Routine LoadSystemConfig::DoLoadXml() {
  constexpr float kSteps = 25;
  for (const Ptr<ExceptionEntity>& row : XmlSysConfig::ExceptionEntityList())
    if (row) ConfigHooks::AddFailureText(row->code, row->info);
  int loaded = 0;
  loadOneFinish(loaded, kSteps);
  co_await EndOfFrame();
}

void LoadSystemConfig::loadOneFinish(int& loaded, float total) {
  ++loaded;
  // The first step of 25 gives 1 / 25 = 0.04; the cap of 0.99 keeps the bar short of the range's
  // end however many steps are counted.
  EasyMove(std::min(static_cast<float>(loaded) / total, 0.99f));
}

void LoadSystemConfig::afterLoading(const Callback<>& loadFileFinish) {
  // Counts within the sub-range set just before, 0.65 to 0.75, so the target is 0.65 + 0.8 * 0.1 =
  // 0.73 of the whole bar.
  EasyMove(0.8f);
  if (loadFileFinish) loadFileFinish();
}
