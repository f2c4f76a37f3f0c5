// Runner: the choreographer of one record line. It puts action states on the combatants the line concerns, is told
// by each state when its step is over, decides the next step, and hands the line back to the driver when the line
// is over. The base holds the reporting protocol, the protection intervention, the line's floating texts, the
// camera shake and the end of a line.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/AnimState.h"
#include "battle/engine/TextType.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"

class AttackerSnap;
class BattleLine;
class Charactor;
class CharactorState;
class Live;

struct SubRunner {
  Ref<Charactor> charactor;
  AnimState state = AnimState::none;
};

struct SubRuner_Intervene : SubRunner {
  Ref<Charactor> intervene;
  Ref<Charactor> beIntervene;
  Ptr<AttackerSnap> aks;
  Ref<CharactorState> moveTo, back, protect;
};

class Runner : public RunnerLink {
 public:
  struct CharaText {
    Ref<Charactor> chara;
    std::vector<TextType> texts;
  };

  Ptr<BattleLine> battleLine;
  bool isIntervene = false;
  bool interveneOver = false;
  Ref<::Live> live;
  SubRuner_Intervene srIntervene;
  std::function<void()> ReadyInterveneOver;
  bool isShake = true;

  // A state reports: the shared lock is held while the choreographer decides.
  void Switch(Charactor& ch, CharactorState& chState) override;
  virtual void LockSwitch(Charactor* ch, CharactorState* chState);
  void ShakeCamera() override;
  void InvokeReadyInterveneOver() override;
  Component* Live() override;
  void MarkLiveOver() override;

  void CallRunOver();
  void ShowText(int count);
  void ShowText(const Ptr<AttackerSnap>& aks);
  std::vector<TextType> GetCharaList(const AttackerSnap& aks, int count) const;
  bool IsDieCloseup() override { return false; }
  bool CheckIntervene();
  void InitIntervene();
  bool InterveneProtect();
  // Whether the line has ended (it may still be on its node until the end of the frame).
  bool IsOver() const { return over_; }

 protected:
  bool over_ = false;
};

// The line's first defender snapshot of that role on that side, or none.
Ptr<AttackerSnap> FirstDefender(const BattleLine& line, int32_t roleId, bool isLeft);

// The battle's main camera object, or none.
Node* MainCameraNode();
