/*
 * Works out scenes, HUD texts and pet lists from plain numbers and strings. LoadInScene writes its
 * answer into the battle: it picks a scene by fight type and gate, then lets the PvP, guide and
 * type 23 rules override it. FightSceneName turns the resulting id into a scene name. The
 * auto-continue functions wrap BattleScreens::isAutoClick, which the summon panel reads directly.
 */
#include "battle/screens/BattleScreenRules.h"

#include <cmath>
#include <map>

#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "config/XmlSysConfig.h"
#include "engine/base/Text.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"

namespace {

Ptr<ChallengeDefine> ChallengeOfGate(int32_t gateId) {
  for (const auto& d : XmlSysConfig::ChallengeDefineList())
    if (d && d->gateId == gateId) return d;
  return nullptr;
}

bool UsesChallengeScene(int32_t type) { return type == 7 || type == 13 || type == 15 || type == 17 || type >= 26; }

}  // namespace

std::string BattleStartRules::GetStartSceneId(const Ptr<ChallengeDefine>& define, int32_t gateId) {
  if (!define) return kDefaultScene;
  // A gate listed twice keeps its last scene. "101,2;102,5" gives "5" for gate 102 and "1" for
  // gate 103; entries without a comma or a numeric gate are skipped.
  std::map<int32_t, std::string> scenes;
  for (const auto& entry : Text::Split(define->fightScence, ';')) {
    auto parts = Text::Split(entry, ',');
    if (parts.size() < 2) continue;
    if (auto gate = Text::ParseInt(Text::Trim(parts[0]))) scenes[*gate] = parts[1];
  }
  auto it = scenes.find(gateId);
  return it == scenes.end() ? kDefaultScene : it->second;
}

void BattleStartRules::LoadInScene(BattleInstance& battle, bool guideAtFirstStep) {
  const int32_t type = battle.TypeValue();
  if (UsesChallengeScene(type)) {
    auto define = ChallengeOfGate(battle.CURR_BATTLE_GATEID);
    if (define && !define->fightScence.empty()) {
      battle.BATTLE_SCENE_ID = define->fightScence;
      battle.BATTLE_SCENE_BGM.clear();
    }
  } else if (type == 8) {
    // Star fights share the definition of gate kStarDefineGate, whose fightScence is a list by
    // gate and not a single id as in the branch above.
    battle.BATTLE_SCENE_ID = GetStartSceneId(ChallengeOfGate(kStarDefineGate), battle.CURR_BATTLE_GATEID);
    battle.BATTLE_SCENE_BGM.clear();
  } else if (auto gate = ChapterHelper::GetSingleGateDefine(battle.CURR_BATTLE_GATEID);
             gate && !gate->fightScence.empty()) {
    battle.BATTLE_SCENE_ID = gate->fightScence;
    battle.BATTLE_SCENE_BGM = gate->scenceSound;
  }
  // These overrides come last and the later one wins: type 23 beats the guide, which beats PvP.
  // They leave the music as the branches above set it.
  if (BattleInstance::IsPVP(battle.BATTLE_TYPE())) battle.BATTLE_SCENE_ID = kPvpScene;
  if (guideAtFirstStep) battle.BATTLE_SCENE_ID = kGuideScene;
  if (type == 23) battle.BATTLE_SCENE_ID = kMineMonsterScene;
}

std::string BattleStartRules::FightSceneName(const std::string& sceneId) {
  return std::string("Fight_") + (sceneId.empty() ? kDefaultScene : sceneId);
}

float HudRules::NextSpeed(float current, float maxSpeed) {
  // With a maximum of 2, 1.5 steps to 2, and 2 would give 2.5, so it wraps to 1.
  const float next = current + 0.5f;
  return next > maxSpeed ? 1.0f : next;
}

std::string HudRules::SpeedSprite(float speed) {
  // Speed 1.5 gives 0.5 * 2 + 1 = 2, so "button_x2"; rounding absorbs float error.
  return "button_x" + std::to_string(static_cast<int32_t>(std::lround((speed - 1) * 2 + 1)));
}

std::string HudRules::PercentText(double hundredths) { return Text::FormatDouble(hundredths / 100.0) + "%"; }

std::string HudRules::GetElementStr(int32_t element) {
  switch (element) {
    case 1:
      return "d";
    case 2:
      return "s";
    case 3:
      return "h";
    case 4:
      return "f";
    default:
      return "";
  }
}

bool HudRules::HasNoSummon(int32_t battleType) {
  return battleType == 12 || battleType == 15 || battleType == 17 || (battleType >= 26 && battleType <= 37);
}

std::string SummonRules::AutoOnStageKey(int64_t playerId) { return std::to_string(playerId) + "PetAutoOnStage"; }

std::vector<int32_t> SummonRules::ParseAutoOnStage(const std::string& stored) {
  std::vector<int32_t> ids;
  for (const auto& piece : Text::Split(stored, ';')) {
    if (piece.empty()) continue;
    if (auto id = Text::ParseInt(Text::Trim(piece)); id && *id > 0) ids.push_back(*id);
  }
  return ids;
}

std::string SummonRules::CountdownText(int32_t seconds) { return std::to_string(seconds) + "s.."; }

void AutoContinue::OnSwitch(bool on, bool initialEvent) {
  if (initialEvent) return;
  BattleScreens::isAutoClick = on;
}

bool AutoContinue::IsOn() { return BattleScreens::isAutoClick; }

void AutoContinue::Clear() { BattleScreens::isAutoClick = false; }
