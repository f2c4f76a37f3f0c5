// Battle and start preloading. Before a battle (and once at start for the player's line-up) the preloader
// gathers the role models, battle animators, attack and skill effects, pet models and a few screen templates that
// the battle will need, loads them in one batch from the remote asset system while it moves the loading bar, and
// hands them to the battle dictionary (ResInstance::fxs). The battle describes itself as plain data
// (BattlePreloadInfo); nothing here reads the battle engine.
//
// Each run works on a fresh FxPreloader that collects addresses into four insertion-ordered sets, starts every
// load at once and polls until all have reported; a load that never reports is started again after 10 s of
// watching and then about every 11 s. The common effect groups are tested label by label on every run, so a group
// that failed to load once is loaded again by the next battle.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "resources/ResCaches.h"

class Attacker;
class BattlePosInfo;
class PlayerRole;
class RoleConfig;

// What the preloader needs of one battle.
struct BattlePreloadInfo {
  static constexpr int32_t TEST = 1;
  static constexpr int32_t PVE_STARPVE = 8;
  int32_t battleType = 0;  // the battle's RoleExecuteType
  bool isPVE = true;
  int32_t gateId = 0;     // the stage whose NPC list names the right side (TEST and PVE types other than 8)
  int32_t gateModel = 0;  // and its mode
  Ptr<BattlePosInfo> posInfo;
  std::vector<int32_t> helpPetIds;     // the help pets' ids of a star battle
  std::vector<int32_t> defaultPetIds;  // the player's default pets (used when no help pet applies)
};

class FxPreloader : public std::enable_shared_from_this<FxPreloader> {
 public:
  enum class LoadType { MODEL = 0, ANIM = 1, FXS = 2, PREFAB = 3 };
  struct LoadThread {
    std::string key;
    LoadType loadType;
    bool done = false;
  };
  using Pending = std::vector<std::shared_ptr<LoadThread>>;
  struct HandleCaches {
    std::string name;
    AssetHandle handle;
  };

  explicit FxPreloader(ResDictPtr dict) : cacheDict(std::move(dict)) {}

  void Add(const std::string& key);  // effects: every known bundle entry containing `key`, with ".prefab"
  void AddModel(const std::string& key);
  void AddModelController(int32_t roleId);
  void AddGameObject(const std::string& key);
  // Ends once every load has reported.
  static Routine DoLoad(std::shared_ptr<FxPreloader> self);
  void AddHandleCache(const std::string& path, const AssetHandle& handle) { handles.push_back({path, handle}); }
  void ReleaseAll();
  void CopyHandles(std::vector<HandleCaches>& copyto) const;
  void OnLoadPercentChanged();
  float percent() const { return static_cast<float>(loaded) / static_cast<float>(total + 1); }

  // Insertion-ordered address sets.
  struct OrderedSet {
    std::vector<std::string> items;
    std::set<std::string> seen;
    void Insert(const std::string& s) {
      if (seen.insert(s).second) items.push_back(s);
    }
  };
  OrderedSet list, modelList, animList, prefabList;
  std::vector<HandleCaches> handles;
  int32_t loaded = 0, total = 0;
  std::function<void(float)> PercentCallback;
  double lastTickTime = 0;
  ResDictPtr cacheDict;

 private:
  void StartLoad(const std::shared_ptr<LoadThread>& t);
  void Finish(const std::shared_ptr<LoadThread>& t);
  void LoadModel(const std::shared_ptr<LoadThread>& t);
  void LoadAnim(const std::shared_ptr<LoadThread>& t);
  void LoadFXS(const std::shared_ptr<LoadThread>& t);
  void LoadPrefab(const std::shared_ptr<LoadThread>& t);
  void StoreModel(const std::string& key, const GameTool::Loaded& go);
  AssetHandle Start(const std::string& key);
  // Starts the load of `t`'s key; on completion, while this preloader lives, marks `t` done and hands over the handle.
  void Fetch(const std::shared_ptr<LoadThread>& t, std::function<void(FxPreloader&, const AssetHandle&)> done);
  Pending pending_;
};

class FxsLoader {
 public:
  using PreloaderPtr = std::shared_ptr<FxPreloader>;

  bool IsGuideLoading = false;
  ResDictPtr dict;
  bool Finish = false, CacheMyRoleFinish = false, CacheCommonFinish = false;
  bool beforeLoadMoreWait = false;
  std::function<Routine()> LoadMore;

  static inline std::vector<std::string> LoadCountFlag;
  static inline PreloaderPtr lastPreloader;

  // The routines run on the caller's host; the loader must outlive them.
  Routine LoadDefaultRoleRes();
  Routine LoadFXSCommon();
  Routine CopyAllReadyLoaded(ResDictPtr battleDict);
  Routine GetLoadingFxs(BattlePreloadInfo battle);
  Routine GetGuideLoadingFxs(BattlePreloadInfo battle);

  static void LoadCachingGameObject(FxPreloader& preloader);
  static void LoadModelByPreloaderAsync(FxPreloader& preloader, int32_t modelId, int32_t suit, bool isShift);
  static Routine LoadModelAsync(ResDictPtr dict, int32_t modelId, int32_t suit, bool isShift);
  // One role model by name ("M2") into `dict`: from the remote side, or from the built-in one at once.
  static Routine LoadModelAsync(ResDictPtr dict, std::string modelName);
  static void LoadModelSync(ResDict& dict, const std::string& modelName);
  static Routine LoadModel(ResDictPtr dict, int32_t modelId, int32_t suit, bool isShift);
  // The common effects (label "FxAllLoad") into `dict`.
  static Routine LoadAllFxAsync(ResDictPtr dict);
  // The role's model (suit 0, no shift) into a dictionary of its own; `resCache` is not used.
  static Routine LoadRoleModel(Ptr<RoleConfig> rc, ResDictPtr resCache);
  // A built-in template under `path` in `dic`, remembered also when missing; a live entry is kept.
  static void LoadUI(ResDict& dic, const std::string& path);
  // The battle's screens need nothing preloaded: one frame.
  static Routine LoadBattleUI();
  static void LoadSkill(FxPreloader& p, int32_t skillId, bool isShift) { LoadSkillAsync(p, skillId, isShift); }
  static std::string LoadCountToString();
  // The number in an attack's effect keys: the model's own, or the one that its attack record's effect names.
  static int32_t AttackKeyNumber(int32_t modelId);

  static inline const std::vector<std::string> kGuidePrefabs = {
      "UIPrefab/Battle/Prefab_Battle", "UIPrefab/Transcript/Prefab_ChapterSelect",
      "UIPrefab/Transcript/Prefab_GateSelect", "UIPrefab/Role/Prefab_Role", "UIPrefab/Common/Prefab_Messager_Item"};

 private:
  static void LoadTeamSkillAsync(FxPreloader& p, const std::vector<Ptr<Attacker>>& list);
  static Routine LoadTeamSkill(PreloaderPtr p, std::vector<Ptr<Attacker>> list);
  static void LoadTeamSkillGuiderSync(FxPreloader& p, const std::vector<Ptr<Attacker>>& list);
  static void LoadAttackAsync(FxPreloader& p, int32_t modelId, bool isShift);
  static void LoadAttack(FxPreloader& p, int32_t modelId, bool isShift);
  static void LoadSkillAsync(FxPreloader& p, int32_t skillId, bool isShift);
  static Routine LoadPlayerRole(PreloaderPtr p, Ptr<PlayerRole> playerRole);
  static void LoadPetAbout(FxPreloader& p, const BattlePreloadInfo& battle);
  Routine LoadDefalultRoleRes();
  Routine AfterLoads(PreloaderPtr preloader);
  PreloaderPtr NewRun();
};
