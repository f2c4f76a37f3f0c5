/*
 * Gathers what a battle needs and loads most of it in one batch. A run queues the addresses of
 * models, animators, effects and prefabs on a preloader; DoLoad then turns the queues into loads
 * and waits until none is pending. Battle and guide runs begin with NewRun and a fresh dictionary,
 * and AfterLoads copies that into `dict` before it raises `Finish`. The run for the default
 * line-up fills the own-role cache instead. Flags, load notes and the progress bar are shared by
 * the runs.
 */
#include "resources/FxsLoader.h"

#include <chrono>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataHelper.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "resources/ABHelper.h"
#include "resources/CacheStrategy.h"
#include "resources/LoadingManager.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/UIManager.h"

namespace {

namespace RAM = RemoteAddressableManager;

constexpr float kPoll = 0.1f;
// At 0.1 s a poll, one watch lasts about 10 s before the loads still pending are started again.
constexpr int kPollsPerWatch = 100;
constexpr int kLogEvery = 10;
constexpr float kRestartPause = 1.0f;
constexpr double kReportGap = 0.1;
// Scales the preloader's progress so that it ends at 0.85, below the 0.9 that AfterLoads sets
// next.
constexpr float kReportShare = 0.85f;
constexpr int32_t kGuideLoadedRoles[] = {1, 3, 19, 1144};
constexpr int32_t kGuideShiftBelow = 50;
constexpr int32_t kGuideModel = 2;

void Bar(float to) { LoadingManager::instance().XMove(to); }

std::string ModelAddress(int32_t modelId, int32_t suit) {
  return GameTool::GetRoleModelPath(DataHelper::GarmentModleName(modelId, suit));
}
std::string ShiftAddress(int32_t modelId) { return GameTool::GetRoleModelPath("M" + std::to_string(modelId) + "R"); }
// Energy asks for the transformed form, but a monster of the low ids has none in the content.
bool HasShiftForm(int32_t modelId) { return GameTool::AddressableAssetExists(ShiftAddress(modelId)); }

// Gives a reference in each case, which is why the empty list is static: a local one would be gone
// when the caller reads it.
const std::vector<Ptr<Attacker>>& FirstGroup(const std::vector<Ptr<TeamPosInfo>>& side) {
  static const std::vector<Ptr<Attacker>> none;
  return side.empty() || !side.front() ? none : side.front()->attackers;
}

}  // namespace

// ---- the preloader

void FxPreloader::Add(const std::string& key) {
  // The key names a folder, such as "role/12/normal/". The loop below queues the asset list's
  // related entries one by one, so a folder without entries queues nothing.
  if (cacheDict->HasKey(key)) return;
  for (const std::string& entry : ABHelper::AbList())
    if (ABHelper::IsRelatedPrefab(entry, key)) list.Insert(entry + ".prefab");
}

void FxPreloader::AddModel(const std::string& key) {
  if (!cacheDict->HasKey(key)) modelList.Insert(key);
}

void FxPreloader::AddModelController(int32_t roleId) {
  // Controllers are queued for ids up to and including 100; 101 and above are left out.
  if (roleId > 100) return;
  std::string address = GameTool::GetAnimatorName(roleId, GameTool::AnimatorType::BATTLE);
  if (!cacheDict->HasKey(address)) animList.Insert(address);
}

void FxPreloader::AddGameObject(const std::string& key) { prefabList.Insert(key); }

void FxPreloader::ReleaseAll() {
  for (auto& h : handles) h.handle.Release();
}

void FxPreloader::CopyHandles(std::vector<HandleCaches>& copyto) const {
  copyto.insert(copyto.end(), handles.begin(), handles.end());
}

void FxPreloader::OnLoadPercentChanged() {
  double now = Time::unscaledTime();
  // A report that comes too soon is dropped, not delayed, so the bar may lag until a later load
  // completes. Unscaled time keeps the gap independent of the game's time scale.
  if (now - lastTickTime < kReportGap) return;
  lastTickTime = now;
  if (PercentCallback) PercentCallback(percent() * kReportShare);
}

void FxPreloader::Finish(const std::shared_ptr<LoadThread>& t) {
  t->done = true;
  // Erasing from `pending_` is what lets DoLoad end. A second completion of a restarted load finds
  // nothing to erase and does no harm to the count.
  std::erase(pending_, t);
}

AssetHandle FxPreloader::Start(const std::string& key) {
  AssetHandle handle = GameTool::LoadAsset(key);
  // Each started load leaves its handle here for ReleaseAll, so a key that is started again has
  // more than one entry.
  handles.push_back({key, handle});
  return handle;
}

void FxPreloader::Fetch(const std::shared_ptr<LoadThread>& t,
                        std::function<void(FxPreloader&, const AssetHandle&)> done) {
  AssetHandle handle = Start(t->key);
  // The completion holds the preloader weakly: if the run has been dropped by then, the result is
  // ignored. This needs a preloader owned by a shared pointer, as NewRun and LoadDefalultRoleRes
  // make it.
  std::weak_ptr<FxPreloader> self = weak_from_this();
  handle.OnCompleted([self, t, done = std::move(done)](const AssetHandle& h) {
    auto p = self.lock();
    if (!p) return;
    // The load is finished before its result is looked at. One that completes without an asset is
    // therefore not tried again; the restart in DoLoad serves only loads that haven't completed.
    p->Finish(t);
    done(*p, h);
  });
}

// The model is stored in the run's dictionary under its trimmed name and its full address, so that
// either finds it. The own-role cache gets the trimmed name only.
void FxPreloader::StoreModel(const std::string& key, const GameTool::Loaded& go) {
  std::string name = TrimmedName(go);
  ResInstance::instance().cacheResMyRole().Young().Set(name, go);
  cacheDict->Set(name, go);
  cacheDict->Set(key, go);
}

// Looks in the own-role groups first, then in the addressable cache, and only then starts a load.
// A hit is finished on the spot and makes no progress report.
void FxPreloader::LoadModel(const std::shared_ptr<LoadThread>& t) {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  GameObjectContainer group = own.GetGroup(t->key);
  GameTool::Loaded go;
  if (!group.gos.empty()) {
    go = group.gos.front();
  } else {
    // Notes models that the own-role groups lack, including those which the addressable cache then
    // supplies.
    FxsLoader::LoadCountFlag.push_back("ALL => " + t->key);
    go = RAM::FetchGameObjectInCache(t->key);
  }
  if (go) {
    Finish(t);
    return StoreModel(t->key, go);
  }
  Fetch(t, [t](FxPreloader& p, const AssetHandle& h) {
    GameTool::Loaded got = h.Result();
    if (!got) return EngineLog::Info(t->key + "not found");
    // Storing the group lets a later run that needs this address find it in the first lookup.
    ResInstance::instance().cacheResMyRole().SetGroup(t->key, GameObjectContainer::FromSingleGameObject(got));
    p.StoreModel(t->key, got);
    if (RAM::Current.CACHE_L2_ENABLED) RAM::AddCharactorBattleModel(t->key, h);
    p.OnLoadPercentChanged();
  });
}

void FxPreloader::LoadAnim(const std::shared_ptr<LoadThread>& t) {
  Fetch(t, [t](FxPreloader& p, const AssetHandle& h) {
    if (GameTool::Loaded got = h.Result()) {
      // Controllers go to `animCache`, the map that DoLoad checks before it queues an animator.
      p.cacheDict->animCache[t->key] = got;
      p.OnLoadPercentChanged();
    }
  });
}

void FxPreloader::LoadFXS(const std::shared_ptr<LoadThread>& t) {
  // The preloader is a parameter and not a captured `this`, because the lambda is also copied into
  // a completion that may outlive this call. The run's dictionary is keyed by the full address,
  // the shared effects by the trimmed name.
  auto store = [](FxPreloader& p, const std::string& key, const GameTool::Loaded& go) {
    p.cacheDict->Set(key, go);
    ResInstance::instance().fxs->Set(TrimmedName(go), go);
  };
  if (GameTool::Loaded go = RAM::FetchGameObjectInCache(t->key)) {
    Finish(t);
    return store(*this, t->key, go);
  }
  Fetch(t, [t, store](FxPreloader& p, const AssetHandle& h) {
    GameTool::Loaded got = h.Result();
    if (!got) return;
    store(p, t->key, got);
    p.OnLoadPercentChanged();
    if (RAM::Current.CACHE_L2_ENABLED) RAM::AddCharactorBattleModel(t->key, h);
  });
}

void FxPreloader::LoadPrefab(const std::shared_ptr<LoadThread>& t) {
  Fetch(t, [t](FxPreloader& p, const AssetHandle& h) {
    // Prefabs go to GameTool's own cache and not to the run's dictionary; DoLoad asks the same
    // cache before it queues one.
    GameTool::AddCachingGameObject(t->key, h.Result());
    p.OnLoadPercentChanged();
  });
}

void FxPreloader::StartLoad(const std::shared_ptr<LoadThread>& t) {
  switch (t->loadType) {
    case LoadType::MODEL:
      return LoadModel(t);
    case LoadType::ANIM:
      return LoadAnim(t);
    case LoadType::FXS:
      return LoadFXS(t);
    case LoadType::PREFAB:
      return LoadPrefab(t);
  }
}

// Takes the preloader as a shared pointer so that it stays alive across the waits. With nothing to
// load, both loops are skipped and the routine ends without waiting.
Routine FxPreloader::DoLoad(std::shared_ptr<FxPreloader> self) {
  std::vector<std::shared_ptr<LoadThread>> loads;
  auto add = [&](const std::string& key, LoadType type) {
    loads.push_back(std::make_shared<LoadThread>(LoadThread{key, type, false}));
  };
  for (const auto& k : self->modelList.items)
    if (!self->cacheDict->HasKey(k)) add(k, LoadType::MODEL);
  for (const auto& k : self->animList.items)
    if (!self->cacheDict->animCache.count(k)) add(k, LoadType::ANIM);
  for (const auto& k : self->list.items) add(k, LoadType::FXS);
  for (const auto& k : self->prefabList.items)
    if (!GameTool::GetCachingGameObject(k)) add(k, LoadType::PREFAB);
  self->total = static_cast<int32_t>(loads.size());
  self->pending_.clear();
  for (const auto& t : loads) {
    // The entry must be pending before it is started. A cached asset calls Finish inside
    // StartLoad, and an entry added after that would stay pending until a restart.
    self->pending_.push_back(t);
    self->StartLoad(t);
  }
  for (int polls = 1; polls <= kPollsPerWatch && !self->pending_.empty(); polls++) {
    co_await Seconds(kPoll);
    // With 12 loads and 3 still pending this gives 9.
    self->loaded = self->total - static_cast<int32_t>(self->pending_.size());
    if (polls % kLogEvery == 0)
      EngineLog::Info("Loaded: " + std::to_string(self->loaded) + " / total:" + std::to_string(self->total));
  }
  while (!self->pending_.empty()) {
    // Works on a copy, since StartLoad may erase from `pending_` while the loop runs. Each round
    // starts what is left again, watches it for up to 10 s and pauses for a second; rounds follow
    // until nothing is pending.
    Pending again = self->pending_;
    for (const auto& t : again) self->StartLoad(t);
    for (int polls = 0; polls < kPollsPerWatch && !self->pending_.empty(); polls++) co_await Seconds(kPoll);
    co_await Seconds(kRestartPause);
  }
}

// ---- the runs

int32_t FxsLoader::AttackKeyNumber(int32_t modelId) {
  Ptr<AttackConst> attack = XmlSysConfig::FindAttackConstById(modelId, false);
  if (!attack || attack->artEffectA.empty()) return modelId;
  // Takes what follows the last underscore, or the whole name when there is none: "fx_hit_12"
  // gives "12".
  std::string last = attack->artEffectA.substr(attack->artEffectA.find_last_of('_') + 1);
  try {
    size_t used = 0;
    int32_t n = std::stoi(last, &used);
    // The whole rest must be digits: "12b" is read as 12 with two characters used out of three, so
    // the model's own id is returned. An empty or overflowing number throws and ends the same way.
    return used == last.size() ? n : modelId;
  } catch (const std::exception&) {
    return modelId;  // the effect's name ends in no number: the model's own effects
  }
}

void FxsLoader::LoadAttackAsync(FxPreloader& p, int32_t modelId, bool isShift) {
  std::string n = std::to_string(AttackKeyNumber(modelId));
  p.Add("role/" + n + "/normal/");
  if (isShift) p.Add("role/" + n + "/shift/");
}

// The flag is ignored: the shift effects are queued in either case, unlike in LoadAttackAsync.
void FxsLoader::LoadAttack(FxPreloader& p, int32_t modelId, bool) {
  std::string n = std::to_string(AttackKeyNumber(modelId));
  p.Add("role/" + n + "/normal/");
  p.Add("role/" + n + "/shift/");
}

void FxsLoader::LoadSkillAsync(FxPreloader& p, int32_t skillId, bool) {
  p.Add("skill/" + std::to_string(skillId) + "/normal/");
}

// Only queues addresses; the loading waits for DoLoad. The suit changes the base model alone, as
// the shift form is named by the model id.
void FxsLoader::LoadModelByPreloaderAsync(FxPreloader& p, int32_t modelId, int32_t suit, bool isShift) {
  p.AddModelController(modelId);
  p.AddModel(ModelAddress(modelId, suit));
  if (isShift && HasShiftForm(modelId)) p.AddModel(ShiftAddress(modelId));
}

void FxsLoader::LoadCachingGameObject(FxPreloader& p) {
  for (const std::string& key : kGuidePrefabs) p.AddGameObject(key);
}

// Loads straight into `dict`, one model after the other, without a preloader's queue.
Routine FxsLoader::LoadModelAsync(ResDictPtr dict, int32_t modelId, int32_t suit, bool isShift) {
  co_await CacheComplexRes::LoadAllAndCheckCacheAddressableAsync(dict, "Assets/RoleModel",
                                                                 DataHelper::GarmentModleName(modelId, suit));
  if (isShift && HasShiftForm(modelId))
    co_await CacheComplexRes::LoadAllAndCheckCacheAddressableAsync(dict, "Assets/RoleModel",
                                                                   "M" + std::to_string(modelId) + "R");
}

Routine FxsLoader::LoadModelAsync(ResDictPtr dict, std::string modelName) {
  co_await CacheComplexRes::LoadAllAndCheckCacheAddressableAsync(dict, "Assets/RoleModel", modelName);
}

void FxsLoader::LoadModelSync(ResDict& dict, const std::string& modelName) {
  CacheComplexRes::LoadAndCheckCache(dict, "Assets/RoleModel", modelName);
}

Routine FxsLoader::LoadModel(ResDictPtr dict, int32_t modelId, int32_t suit, bool isShift) {
  co_await LoadModelAsync(std::move(dict), modelId, suit, isShift);
}

Routine FxsLoader::LoadAllFxAsync(ResDictPtr dict) { co_await CacheComplexRes::LoadAllFX(dict, "FxAllLoad", ""); }

Routine FxsLoader::LoadRoleModel(Ptr<RoleConfig> rc, ResDictPtr) {
  if (!rc) co_return;
  co_await LoadModel(std::make_shared<ResDict>(), rc->id, 0, false);
}

void FxsLoader::LoadUI(ResDict& dic, const std::string& path) {
  // Tests the value and not the key, so a path whose load gave null is tried again.
  if (dic.Get(path)) return;
  GameTool::Loaded got = GameTool::Load(path, "TextAsset");
  dic.Set(path, got);
}

Routine FxsLoader::LoadBattleUI() { co_await NextFrame(); }

void FxsLoader::LoadTeamSkillAsync(FxPreloader& p, const std::vector<Ptr<Attacker>>& list) {
  for (const auto& a : list) {
    // Empty places in the line-up are passed over.
    if (!a || !a->roleInfo) continue;
    bool shift = a->anger > 0;
    LoadModelByPreloaderAsync(p, a->roleInfo->modelId, a->roleInfo->modelExtra, shift);
    LoadAttackAsync(p, a->roleInfo->modelId, shift);
    LoadSkillAsync(p, a->roleInfo->skillId, false);
  }
}

// Models are loaded here one at a time, while effects are only queued for the later DoLoad. The
// list is taken by value because the routine reads it again after each wait.
Routine FxsLoader::LoadTeamSkill(PreloaderPtr p, std::vector<Ptr<Attacker>> list) {
  for (const auto& a : list) {
    if (!a || !a->roleInfo) continue;
    bool shift = a->anger > 0;
    co_await LoadModelAsync(p->cacheDict, a->roleInfo->modelId, a->roleInfo->modelExtra, shift);
    LoadAttack(*p, a->roleInfo->modelId, shift);
    LoadSkillAsync(*p, a->roleInfo->skillId, shift);
  }
}

void FxsLoader::LoadTeamSkillGuiderSync(FxPreloader& p, const std::vector<Ptr<Attacker>>& list) {
  auto began = std::chrono::steady_clock::now();
  for (const auto& a : list) {
    if (!a || !a->roleInfo) continue;
    // The shift form goes by the role id here and not by anger: 49 asks for it, 50 does not.
    bool shift = a->roleId < kGuideShiftBelow;
    LoadModelByPreloaderAsync(p, a->roleInfo->modelId, a->roleInfo->modelExtra, shift);
    // Models are queued for each attacker, but attack and skill effects only for the listed roles.
    if (std::find(std::begin(kGuideLoadedRoles), std::end(kGuideLoadedRoles), a->roleId) !=
        std::end(kGuideLoadedRoles)) {
      LoadAttackAsync(p, a->roleInfo->modelId, shift);
      LoadSkillAsync(p, a->roleInfo->skillId, false);
    }
    // Measured from the start of the list, so the logged times add up instead of giving each
    // attacker's own share.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    Log::b("Loading: atacker: " + std::to_string(a->roleId) + "  times:" + std::to_string(ms.count()));
  }
}

void FxsLoader::LoadPetAbout(FxPreloader& p, const BattlePreloadInfo& battle) {
  std::vector<int32_t> ids;
  if (battle.posInfo) ids.push_back(battle.posInfo->enemyPetId);
  // Helper pets replace the default ones only in this battle type and only when there are some.
  // With enemy pet 3 and helpers 7 and 8, the ids are 3, 7 and 8.
  bool helped = battle.battleType == BattlePreloadInfo::PVE_STARPVE && !battle.helpPetIds.empty();
  const auto& more = helped ? battle.helpPetIds : battle.defaultPetIds;
  ids.insert(ids.end(), more.begin(), more.end());
  for (int32_t id : ids) {
    Ptr<PetConfig> pet = XmlSysConfig::FindPetConfigById(id);
    if (!pet) continue;
    LoadModelByPreloaderAsync(p, pet->modelId, 0, false);
    LoadSkillAsync(p, pet->skillId, false);
  }
}

Routine FxsLoader::LoadPlayerRole(PreloaderPtr p, Ptr<PlayerRole> playerRole) {
  // The role must not be null; LoadDefalultRoleRes checks that before the call.
  bool shift = playerRole->angerMax > 0;
  co_await LoadModelAsync(p->cacheDict, playerRole->roleId, playerRole->suit, shift);
  LoadAttackAsync(*p, playerRole->roleId, shift);
  if (Ptr<RoleConfig> rc = XmlSysConfig::GetRoleConfig(playerRole->roleId)) LoadSkillAsync(*p, rc->skill1, shift);
  co_await EndOfFrame();
}

Routine FxsLoader::LoadDefaultRoleRes() {
  UIManager::NowTime("LoadFXSMyRole start");
  co_await LoadDefalultRoleRes();
  CacheMyRoleFinish = true;
  UIManager::NowTime("LoadFXSMyRole end");
  co_await NextFrame();
}

Routine FxsLoader::LoadDefalultRoleRes() {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  auto preloader = std::make_shared<FxPreloader>(own.YoungPtr());
  std::vector<Ptr<PlayerRole>> roles = CacheStrategies::cacheStrategry().GetPlayerDefalutRoles();
  // The two extra steps keep the bar short of its end while DoLoad is still to come: five roles
  // end at 5/7, about 0.71.
  float count = static_cast<float>(roles.size() + 2);
  float i = 0;
  for (const auto& role : roles) {
    if (role) co_await LoadPlayerRole(preloader, role);
    // Counted for a null role too, so that the bar moves on evenly.
    i += 1;
    Bar(i / count);
    co_await EndOfFrame();
  }
  co_await FxPreloader::DoLoad(preloader);
  // Comes after DoLoad, when none of the queued loads is pending any more.
  own.ResetPermContainer();
  co_await EndOfFrame();
  Finish = true;
}

Routine FxsLoader::LoadFXSCommon() {
  UIManager::NowTime("LoadFXSCommon");
  ResInstance& r = ResInstance::instance();
  if (!r.cacheResCommon) r.cacheResCommon = std::make_shared<ResDict>();
  // A local holder keeps the dictionary alive if the cache lets go of it during the waits below.
  ResDictPtr common = r.cacheResCommon;
  if (!common->HasKey("FxAllLoad")) co_await CacheComplexRes::LoadAllFX(common, "FxAllLoad", "");
  if (!common->HasKey("CharactorBase")) co_await CacheComplexRes::LoadAllFX(common, "CharactorBase", "CharactorBase");
  UIManager::NowTime("LoadFXSCommon end");
  CacheCommonFinish = true;
  co_await NextFrame();
}

Routine FxsLoader::CopyAllReadyLoaded(ResDictPtr battleDict) {
  UIManager::NowTime("start load all");
  co_await LoadFXSCommon();
  // Read again after the wait, since the common cache may have been emptied meanwhile.
  if (ResDictPtr common = ResInstance::instance().cacheResCommon) battleDict->CopyFrom(*common);
  UIManager::NowTime("end cacheResCommon all");
  co_await NextFrame();
}

FxsLoader::PreloaderPtr FxsLoader::NewRun() {
  LoadCountFlag.clear();
  // Stops the bar's current movement before the new run sets its first value. The load notes
  // cleared above are static, so they describe the latest run only.
  LoadingManager::instance().StopMove();
  auto preloader = std::make_shared<FxPreloader>(std::make_shared<ResDict>());
  lastPreloader = preloader;
  Bar(0.1f);
  return preloader;
}

Routine FxsLoader::AfterLoads(PreloaderPtr preloader) {
  co_await LoadBattleUI();
  Bar(0.9f);
  // `Finish` is raised only after this copy and after `LoadMore`, so whoever waits for it finds
  // both done.
  if (dict) dict->CopyFrom(*preloader->cacheDict);
  co_await EndOfFrame();
  while (beforeLoadMoreWait) co_await EndOfFrame();
  if (LoadMore) co_await LoadMore();
  Finish = true;
  co_await EndOfFrame();
}

Routine FxsLoader::GetLoadingFxs(BattlePreloadInfo battle) {
  PreloaderPtr p = NewRun();
  co_await CopyAllReadyLoaded(ResInstance::instance().fxs);
  co_await EndOfFrame();
  Bar(0.35f);
  static const std::vector<Ptr<TeamPosInfo>> noSide;
  // These references stay valid across the waits because `battle` is the routine's own copy and
  // the empty side is static.
  const auto& left = battle.posInfo ? battle.posInfo->left : noSide;
  const auto& right = battle.posInfo ? battle.posInfo->right : noSide;
  LoadTeamSkillAsync(*p, FirstGroup(left));
  co_await EndOfFrame();
  Bar(0.45f);
  LoadingManager::instance().StopMove();
  // The opposing side comes from one of three sources: this battle type awaits its models
  // directly, other battles that are neither PVE nor TEST queue the right side, and the rest use
  // the gate's NPC list if there is one.
  if (battle.battleType == BattlePreloadInfo::PVE_STARPVE) {
    co_await LoadTeamSkill(p, FirstGroup(right));
    co_await EndOfFrame();
  } else if (!battle.isPVE && battle.battleType != BattlePreloadInfo::TEST) {
    LoadTeamSkillAsync(*p, FirstGroup(right));
    co_await EndOfFrame();
  } else if (const Rows<NpcRole>* npcs = XmlSysConfig::ShowNpcRole(battle.gateId, battle.gateModel)) {
    float n = static_cast<float>(npcs->size());
    float i = 0;
    for (const auto& npc : *npcs) {
      // Raised before the null check, so the bar still reaches 0.85 when entries are empty. The
      // second of four NPCs gives 0.6 + 0.25 * 2 / 4 = 0.725.
      i += 1;
      if (!npc) continue;
      bool shift = npc->angerMax > 0;
      LoadSkillAsync(*p, npc->skillId, shift);
      LoadAttackAsync(*p, npc->modelId, shift);
      LoadModelByPreloaderAsync(*p, npc->modelId, 0, shift);
      Bar(0.6f + 0.25f * i / n);
      co_await EndOfFrame();
    }
  }
  if (battle.battleType != BattlePreloadInfo::TEST) LoadPetAbout(*p, battle);
  // Set just before DoLoad. The guide run sets no callback, so its bar gets no value between 0.55
  // and 0.9.
  p->PercentCallback = [](float v) { Bar(v); };
  co_await FxPreloader::DoLoad(p);
  co_await AfterLoads(p);
}

// Queues both sides by the guide's own rules, together with one fixed model and the guide prefabs;
// pets are left out.
Routine FxsLoader::GetGuideLoadingFxs(BattlePreloadInfo battle) {
  PreloaderPtr p = NewRun();
  co_await CopyAllReadyLoaded(ResInstance::instance().fxs);
  co_await EndOfFrame();
  Bar(0.35f);
  static const std::vector<Ptr<TeamPosInfo>> noSide;
  LoadTeamSkillGuiderSync(*p, FirstGroup(battle.posInfo ? battle.posInfo->left : noSide));
  LoadModelByPreloaderAsync(*p, kGuideModel, 0, true);
  LoadCachingGameObject(*p);
  co_await EndOfFrame();
  Bar(0.55f);
  LoadingManager::instance().StopMove();
  LoadTeamSkillGuiderSync(*p, FirstGroup(battle.posInfo ? battle.posInfo->right : noSide));
  co_await FxPreloader::DoLoad(p);
  co_await AfterLoads(p);
}

std::string FxsLoader::LoadCountToString() {
  // The first line is the number of notes, followed by one note a line.
  std::string s = std::to_string(LoadCountFlag.size()) + "\n";
  for (const auto& e : LoadCountFlag) s += e + "\n";
  return s;
}
