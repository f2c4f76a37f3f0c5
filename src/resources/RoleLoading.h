// GameTool's loaders of role models, transformation pairs and animator controllers. A role model comes from the
// own-role cache or the remote side and falls back to a default model ("M2"); an animator controller is a small
// table of states over the clips that the model carries, set on a model's animator in place of its own states.
//
// A controller asset ("Animator/M1base") is JSON: {"model": "M1", "default": "f_Idle",
// "states": {"f_Idle": {"clip": "f_Idle", "loop": true}, ...}}.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "resources/AssetLoading.h"

class Animator;

namespace GameTool {

enum class CacheStrategy { UI = 0, NONE = 1 };
using Done = std::function<void()>;

// Sets the controller's states on `animator`; false when it is no controller or the animator has no clips.
bool ApplyAnimatorController(Animator& animator, const Loaded& controller);

void EasyLoadAnimatorsUI(std::vector<Ref<Node>> gos, int roleId, AnimatorType at, Done after);
void EasyLoadAnimator(Ref<Node> go, int roleId, AnimatorType at, Done callback);
void EasyLoadAnimator(Ref<Animator> anim, int roleId, AnimatorType at, Done callback);
Routine WaitLoadAnimator(Ref<Node> go, int roleId, AnimatorType at);
Routine EasyLoadAnimators(std::vector<Ref<Node>> gos, int roleId, AnimatorType at, CacheStrategy cacheStrategy);
Routine LoadRemoteAnimator(int roleId, AnimatorType at, Ref<Animator> animator, AfterLoad after,
                           OnHandle onHandle = {});

// Role models: the own-role cache first, else a booked remote load, else `defaultModel` through the preloader.
Routine LoadCharaterAsyncByPathNoCache(RemoteAddressableManager::ResType resType, int modelId, std::string modelName,
                                       AfterLoad callback, std::string defaultModel);
Routine LoadHenshinCharaterAsyncByPathNoCache(int modelId, std::string modelName, AfterLoad callback,
                                              std::string manageKey, std::string defaultModel);
Routine LoadCharaterAsyncByPath(std::string modelName, AfterLoad callback, std::string defaultModel);
Loaded LoadCharaterByPath(const std::string& modelName);
// The front and back models of a transformation under henshinParent (henshinGos[0] and [1]) with the role's
// battle controller; AfterLoad only when the front one was made.
Routine Henshin(std::string manageKey, int roleId, Ref<Node> henshinParent,
                std::shared_ptr<std::vector<Ref<Node>>> henshinGos, std::function<bool(int)> LoadContinue,
                Done AfterLoad);

}  // namespace GameTool
