// LiveStage: the running battle as the combatants and their states see it (positions, head-bar layer, battle
// screen, close-ups), installed while a battle scene is up.
#pragma once
#include "battle/actors/ActorLinks.h"

class ScenceInit;

class LiveStage : public BattleStage {
 public:
  static void InstallFor(ScenceInit& init);
  static void Uninstall(ScenceInit& init);

  bool IsPVE() override;
  bool HasPositions() override;
  Node* TeamPos(bool left, int index) override;
  Node* SkillPos(bool left) override;
  Node* HeadBarPanel() override;
  Vec3 WorldToUi(Vec3 world) override;
  void SetSpeedLine(bool on) override;
  void SetHpBarPanelShown(bool shown) override;
  bool HasBattleView() override;
  Team* ViewTeam(bool left) override;
  void ChangeTopHpBar(bool left, Charactor& chara) override;
  void ShakeHead(Charactor& chara) override;
  float HudSpeed() override;
  bool HudBarsShown() override;
  void OpenBattleDialogue(Callback<> onOver) override;
  void PlayDeathCloseup(Charactor& chara) override;
  void EndCloseup() override;

 private:
  ScenceInit* init_ = nullptr;
};
