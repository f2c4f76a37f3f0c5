/*
 * Fetches role models and animator controllers and puts them on nodes. The two NoCache loaders ask
 * the own-role cache, then a remote load, then the preloader for a default model; the other model
 * loaders go straight through the preloader. A controller request turns a JSON state table into a
 * clip set over the clips that the model already carries. Henshin chains both: front model, back
 * model, then one controller for the pair. Loads span frames, so nodes and animators are held as
 * Ref and tested again after the wait.
 */
#include "resources/RoleLoading.h"

#include <nlohmann/json.hpp>

#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "resources/FxsLoader.h"
#include "resources/LoadingShared.h"
#include "resources/ResCaches.h"

namespace GameTool {

namespace RAM = RemoteAddressableManager;

namespace {

using LoadingShared::Missing;
using LoadingShared::StartOwn;
using LoadingShared::Usable;

constexpr const char* kHenshinFallback = "M2";

Animator* AnimatorOf(Node* go) { return go ? go->GetComponent<Animator>() : nullptr; }

// Entries without a live node or an animator are skipped, so a transformation pair whose back
// model never came can be passed as it is.
void SetOnAll(const std::vector<Ref<Node>>& gos, const Loaded& controller) {
  for (const Ref<Node>& go : gos)
    if (Animator* a = AnimatorOf(go.get())) ApplyAnimatorController(*a, controller);
}

// The clips that a state table may name: the model's own, kept aside the first time a controller replaces them.
struct ModelClips : Component {
  // Filled once per node and then left alone, so that a second controller is still matched against
  // the model's own clip names and not against the state names that the first one installed.
  Ptr<ClipSet> clips;
};

// Both parameters are taken by value because they must live in the routine's frame across the
// wait. The outcome is not tested here; `then` gets the handle as it is.
Routine AwaitThen(AssetHandle handle, std::function<void(const AssetHandle&)> then) {
  co_await handle;
  then(handle);
}

}  // namespace

// Builds a fresh clip set and swaps it in whole. A state whose clip the model lacks is left out,
// and the answer is true even when no state matched.
bool ApplyAnimatorController(Animator& animator, const Loaded& controller) {
  if (!controller || controller->type != "TextAsset") return false;
  // Passing false turns parse exceptions off, so damaged text becomes a discarded value; it is
  // logged and the animator keeps the states it has.
  nlohmann::json j = nlohmann::json::parse(controller->bytes, nullptr, false);
  if (j.is_discarded() || !j.contains("states") || !j["states"].is_object()) {
    Log::e("animator controller " + controller->key + " cannot be read");
    return false;
  }
  ModelClips& own = animator.node().GetOrAddComponent<ModelClips>();
  // Has to come before SetClips below, which replaces the set that is read here.
  if (!own.clips) own.clips = animator.clips();
  if (!own.clips) return false;
  auto set = MakePtr<ClipSet>();
  for (const auto& [name, state] : j["states"].items()) {
    // Missing fields fall back to the model: the state "f_Win" with an empty object plays the clip
    // "f_Win" with that clip's own loop flag, while "win" with "clip": "f_Win" files the same clip
    // under "win".
    std::string clipName = state.value("clip", name);
    const ClipState* clip = own.clips->Find(clipName);
    if (!clip) continue;
    set->Add(name, clip->clip, state.value("loop", clip->loop));
  }
  set->SetIdle(j.value("default", std::string("f_Idle")));
  animator.SetClips(set);
  return true;
}

void EasyLoadAnimatorsUI(std::vector<Ref<Node>> gos, int roleId, AnimatorType at, Done after) {
  std::string key = GetAnimatorName(roleId, at);
  AssetHandle handle = LoadAsset(key);
  // Booked before the load has ended, so a later EasyLoadAnimator for the same key can find the
  // handle; it still has to pass Usable there.
  RAM::AddUIAnims(key, handle);
  StartOwn(AwaitThen(handle, [gos, after](const AssetHandle& h) {
    SetOnAll(gos, h.Result());
    // Runs even when no controller arrived, so it means that the load is over and not that the
    // states were set.
    if (after) after();
  }));
}

void EasyLoadAnimator(Ref<Node> go, int roleId, AnimatorType at, Done callback) {
  EasyLoadAnimator(Ref<Animator>(AnimatorOf(go.get())), roleId, at, std::move(callback));
}

// With a usable booked handle the callback runs before this function returns; otherwise it runs
// when the load ends. Callers have to cope with both.
void EasyLoadAnimator(Ref<Animator> anim, int roleId, AnimatorType at, Done callback) {
  std::string key = GetAnimatorName(roleId, at);
  auto it = RAM::books().cachedUIAnims.find(key);
  if (it != RAM::books().cachedUIAnims.end() && Usable(it->second)) {
    if (anim) ApplyAnimatorController(*anim, it->second->Result());
    if (callback) callback();
    return;
  }
  AssetHandle handle = LoadAsset(key);
  RAM::AddUIAnims(key, handle);
  StartOwn(AwaitThen(handle, [anim, callback](const AssetHandle& h) {
    // The animator may have been destroyed during the load, and then the callback is not called
    // either.
    if (!anim) return;
    ApplyAnimatorController(*anim, h.Result());
    if (callback) callback();
  }));
}

Routine WaitLoadAnimator(Ref<Node> go, int roleId, AnimatorType at) {
  std::string key = GetAnimatorName(roleId, at);
  AssetHandle handle = LoadAsset(key);
  co_await handle;
  if (Animator* a = AnimatorOf(go.get())) ApplyAnimatorController(*a, handle.Result());
  RAM::AddUIAnims(key, handle);
}

Routine EasyLoadAnimators(std::vector<Ref<Node>> gos, int roleId, AnimatorType at, CacheStrategy cacheStrategy) {
  std::string key = GetAnimatorName(roleId, at);
  AssetHandle handle = LoadAsset(key);
  co_await handle;
  SetOnAll(gos, handle.Result());
  if (cacheStrategy == CacheStrategy::UI) RAM::AddUIAnims(key, handle);
}

// An unfinished or invalid handle ends the routine without a callback. A load that gave nothing
// calls `after` with null, and a controller set on a live animator calls it with the asset. If the
// animator has gone meanwhile, only `onHandle` is heard.
Routine LoadRemoteAnimator(int roleId, AnimatorType at, Ref<Animator> animator, AfterLoad after, OnHandle onHandle) {
  std::string key = GetAnimatorName(roleId, at);
  AssetHandle handle = LoadAsset(key);
  co_await handle;
  if (!handle.IsDone() || !handle.IsValid()) co_return;
  Loaded got = handle.Result();
  if (!got) {
    Missing(key);
    if (after) after(nullptr);
  } else if (animator) {
    ApplyAnimatorController(*animator, got);
    if (after) after(got);
  }
  if (at == AnimatorType::DOLLHOUSE) RAM::AddUIAnims(key, handle);
  if (onHandle) onHandle(handle);
}

namespace {

// The own-role cache's entry, else the booked load; the default model through the preloader when neither gave one.
Routine ModelWithDefault(std::string modelName, AfterLoad callback, std::string defaultModel,
                         std::function<Routine(AfterLoad)> load) {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  if (own.HasKey(modelName)) {
    callback(own.Item(modelName));
    co_return;
  }
  // The load reports only through its callback, so this shared flag records whether a model came.
  // An empty arrival is not passed on; it leaves the flag false and the default model answers
  // instead.
  auto passed = std::make_shared<bool>(false);
  co_await load([passed, callback](Loaded go) {
    if (!go) return;
    *passed = true;
    callback(go);
  });
  if (*passed) co_return;
  // The preloader files the model in the young dictionary and the next line reads it back by name.
  // The callback gets an empty value if the default is missing too.
  co_await FxsLoader::LoadModelAsync(own.YoungPtr(), defaultModel);
  callback(own.Item(defaultModel));
}

}  // namespace

Routine LoadCharaterAsyncByPathNoCache(RAM::ResType resType, int, std::string modelName, AfterLoad callback,
                                       std::string defaultModel) {
  // The cache is asked by the model's name and the remote side by this path, so the two must not
  // be swapped.
  std::string key = GetRoleModelPath(modelName);
  co_await ModelWithDefault(modelName, std::move(callback), std::move(defaultModel), [resType, key](AfterLoad got) {
    return LoadRemoteAddressableAndReleaseImmdiately(resType, key, std::move(got));
  });
}

Routine LoadHenshinCharaterAsyncByPathNoCache(int, std::string modelName, AfterLoad callback, std::string manageKey,
                                              std::string defaultModel) {
  std::string key = GetRoleModelPath(modelName);
  co_await ModelWithDefault(modelName, std::move(callback), std::move(defaultModel), [key, manageKey](AfterLoad got) {
    return LoadRemoteAddressableHenshinShowReleaseImmdiately(key, std::move(got), manageKey);
  });
}

// The callback runs once in either case: with the model, or with whatever the default name gives,
// which may be nothing.
Routine LoadCharaterAsyncByPath(std::string modelName, AfterLoad callback, std::string defaultModel) {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  co_await FxsLoader::LoadModelAsync(own.YoungPtr(), modelName);
  if (Loaded got = own.Item(modelName)) {
    callback(got);
    co_return;
  }
  co_await FxsLoader::LoadModelAsync(own.YoungPtr(), defaultModel);
  callback(own.Item(defaultModel));
}

// Blocks until the load is done and knows no default model, so a missing model gives an empty
// result.
Loaded LoadCharaterByPath(const std::string& modelName) {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  FxsLoader::LoadModelSync(own.Young(), modelName);
  return own.Item(modelName);
}

namespace {

// One half of the pair: a copy of the model under the parent, in `slot`, when it arrived and may go on.
Routine HenshinHalf(std::string manageKey, int roleId, std::string modelName, Ref<Node> parent,
                    std::shared_ptr<std::vector<Ref<Node>>> gos, size_t slot, std::function<bool(int)> goOn) {
  co_await LoadHenshinCharaterAsyncByPathNoCache(
      roleId, modelName,
      [=](Loaded go) {
        // Asked on arrival and not at the start, because the player may have moved on to another
        // role meanwhile. An empty `goOn` counts as consent; a refusal leaves the slot as it was.
        if (!go || !parent || (goOn && !goOn(roleId))) return;
        Ref<Node> copy = Spawn(go, parent.get());
        if (!copy) return;
        copy->SetLocalPosition({0, 0, 0});
        // The list is shared with the caller and may have changed size during the wait, so the
        // slot is secured before it is written.
        if (gos->size() <= slot) gos->resize(slot + 1);
        (*gos)[slot] = copy;
      },
      manageKey, kHenshinFallback);
}

}  // namespace

// Role 1001 loads "M1001" into slot 0 and then "M1001R" into slot 1, one after the other. Each
// half falls back to "M2" by itself.
Routine Henshin(std::string manageKey, int roleId, Ref<Node> henshinParent,
                std::shared_ptr<std::vector<Ref<Node>>> henshinGos, std::function<bool(int)> LoadContinue,
                Done AfterLoad) {
  if (henshinGos->size() < 2) henshinGos->resize(2);
  std::string front = "M" + std::to_string(roleId);
  co_await HenshinHalf(manageKey, roleId, front, henshinParent, henshinGos, 0, LoadContinue);
  // Without a front model neither the back one nor the controller is loaded, and AfterLoad is not
  // called.
  if (!(*henshinGos)[0]) co_return;
  co_await HenshinHalf(manageKey, roleId, front + "R", henshinParent, henshinGos, 1, LoadContinue);
  EasyLoadAnimatorsUI(*henshinGos, roleId, AnimatorType::BATTLE, std::move(AfterLoad));
}

}  // namespace GameTool
