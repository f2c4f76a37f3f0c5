// The battle's cinematic shots. `CloseCamera` sits on the scene's camera rig and owns the cameras the shots use:
// it places the close-up camera around a transform, aims it, turns it and gives the view back to the main camera.
// Each shot is a small class with one or two phases: skill shots (chosen by a skill's feature type), the
// transformation shot, the boss's death, the boss's entrance and the victory.
//
//   auto shot = std::make_shared<CloseupL1>(caster, skill);
//   shot->Closeup1();   // when the caster prepares
//   shot->Closeup2();   // when the skill launches
//   CloseCamera::Scene()->UnPlay();
#pragma once
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Camera;
class Charactor;
class SkillConst;

// Render layers of the battle: combatants hidden during a close-up move to `kFx`, which the close-up camera
// leaves out.
namespace BattleLayers {
constexpr int kDefault = 0;
constexpr int kFx = 8;
// Moves every renderer of the hierarchy under `node` to `layer`.
void SetLayer(Node& node, int layer);
}  // namespace BattleLayers

class CloseCamera : public Component {
 public:
  Ref<Camera> closeCamera;
  Ref<Camera> mainCamera;
  Ref<Camera> bossCloseup;
  Ref<Camera> summonCamera;
  Ref<Camera> summonBgCamera;

  // The shots' distances and lifts are made for a combatant of this height; at it the transformation shot keeps a
  // hero's whole head in the close-up camera's narrowest fitted field (54 degrees).
  static constexpr float kShotModelHeight = 0.64f;

  // The battle scene's instance, through the set-up; none outside a battle.
  static CloseCamera* Scene();
  // How much a shot's distances and lifts grow (or shrink) for this combatant's model, so that the camera frames
  // a tall hero or a small monster from outside; 1 when the model cannot be measured.
  static float Reach(const Charactor& chara);
  // Takes the rig's cameras by their names below this object.
  void BindCameras();

  // Hides or shows the screen overlay and the head bars.
  static void ShowHideUI(bool isShow);
  void Init(Node& t, float from, float height, float dis);
  // Turning shot on a combatant, looking at its close look-at point; `dis` is taken at the combatant's reach.
  void Play(Charactor& chara, float from, float to, float time, float dis);
  // Still shot at `t` looking at `lookPos`.
  void Play(Node& t, Vec3 lookPos, float from, float height, float dis);
  // Turning shot at `t` looking at `lookPos`.
  void Play(Vec3 lookPos, Node& t, float from, float to, float time, float height, float dis);
  // Ends any shot: the main camera shows again with the overlay.
  void UnPlay();

 protected:
  void Awake() override;

 private:
  void ShowClose();
  void Turn(Ref<Node> center, float from, float to, float time);
};

class ICloseup {
 public:
  virtual ~ICloseup() = default;
  virtual void Closeup1() = 0;
  virtual void Closeup2() = 0;
};

class CloseupBase : public ICloseup {
 public:
  bool hideRole = true;
  float closeup2Time = 1;

  // The opening shot shared by most skill shots: still, close, at angle 0.
  void CloseupForBefore(Charactor& chara);
  // Lifts a pause, so that no shot starts while the battle stands still.
  static void SetSuspend();
  // The focus anchor of a skill: the side skill point its target names, or none.
  static Node* GetPos(const Charactor& chara, const SkillConst& sc);
  // A shot's length or lift `v` at the combatant's reach.
  static float Fit(const Charactor& chara, float v) { return v * CloseCamera::Reach(chara); }
  void Closeup1() override {}
  void Closeup2() override {}

 protected:
  // Raises the close-up camera's height by `jumpHeight` over 0.5 s, `delay` seconds from now.
  static void Rise(float jumpHeight, float delay);
};

// Skill shots by feature type.
class CloseupL1 : public CloseupBase {
 public:
  CloseupL1(Charactor& c, Ptr<SkillConst> s);
  Ref<Charactor> chara;
  Ptr<SkillConst> sc;
  void Closeup1() override;
  void Closeup2() override;
};

class CloseupL2 : public CloseupBase {
 public:
  CloseupL2(Charactor& c, Charactor& d);
  Ref<Charactor> chara, defent;
  void Closeup1() override;
  void Closeup2() override;
};

class CloseupL3 : public CloseupBase {
 public:
  explicit CloseupL3(Charactor& c);
  Ref<Charactor> chara;
  void Closeup1() override;
};

class CloseupL4 : public CloseupBase {
 public:
  CloseupL4(Charactor& c, Ptr<SkillConst> s);
  Ref<Charactor> chara;
  Ptr<SkillConst> sc;
  float jumpHeight = 0.2f;
  void Closeup1() override;
  void Closeup2() override;
};

class CloseupL5 : public CloseupBase {
 public:
  explicit CloseupL5(Charactor& c);
  Ref<Charactor> chara;
  float jumpHeight = 0.2f;
  void Closeup1() override;
  void Closeup2() override;
};

class CloseupL6 : public CloseupBase {
 public:
  explicit CloseupL6(Charactor& c);
  Ref<Charactor> chara;
  void Closeup1() override;
  void Closeup2() override;
};

// The boss's death.
class CloseupL7 : public CloseupBase {
 public:
  explicit CloseupL7(Charactor& c);
  Ref<Charactor> chara;
  float currSpeed = 1;
  void Closeup1() override;
};

// The boss's entrance.
class CloseupL8 : public CloseupBase, public std::enable_shared_from_this<CloseupL8> {
 public:
  explicit CloseupL8(Charactor& c);
  Ref<Charactor> chara;
  float moveTime = 2;
  float waitTime = 3;
  float currSpeed = 1;
  bool isShowHp = false;
  float WaitOverTime() const { return moveTime + waitTime; }
  void Closeup1() override;
  void Closeup2() override;
  static Routine PlaySkill(std::shared_ptr<CloseupL8> self);
  static Routine ResetSpeed(std::shared_ptr<CloseupL8> self);
};

class CloseupL9 : public CloseupL4 {
 public:
  CloseupL9(Charactor& c, Ptr<SkillConst> s);
  void Closeup1() override;
};

class CloseupL10 : public CloseupBase {
 public:
  CloseupL10(Charactor& c, Charactor& d);
  Ref<Charactor> chara, defent;
  void Closeup1() override;
  void Closeup2() override;
};

// Holds the fourth kind's caster, skill and lift, and plays its own two shots with them.
class CloseupL11 : public CloseupL4 {
 public:
  CloseupL11(Charactor& c, Ptr<SkillConst> s);
  void Closeup1() override;
  void Closeup2() override;
};

class CloseupL12 : public CloseupL1 {
 public:
  CloseupL12(Charactor& c, Ptr<SkillConst> s);
  float jumpHeight = 0.2f;
  void Closeup1() override;
};

// The victory.
class CloseupWin : public CloseupBase {
 public:
  CloseupWin();
  float slewTime = 1;
  float TotalTime() const { return slewTime; }
  void Closeup1() override;
  static void MoveOver();
};

// The skill shot of a feature type, or none for a type without one (or a type that needs a target and has none).
std::shared_ptr<CloseupBase> MakeSkillCloseup(int featureType, Charactor& caster, Ptr<SkillConst> sc,
                                              Charactor* firstTarget);
