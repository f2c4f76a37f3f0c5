// A 3D figure shown in a UI panel that a tap enlarges and a second tap restores, and that a drag turns. The panel's
// own position, rotation and scale tweens carry it between its normal and its enlarged look; `mask` blocks the
// screen while they run. A press of a second or more is no tap.
//   <node name="show"><component type="TweenPosition" to="0 40 0"/><component type="TweenScale" to="1.6"/>
//     <component type="TweenRotation"/><component type="TDShow" texture="view" chara="hero" mask="blocker"/> ...
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

class TweenPosition;
class TweenRotation;
class TweenScale;

class TDShow : public TemplateComponent {
 public:
  static constexpr float kLongPressSeconds = 1;

  Ref<TweenPosition> twP;
  Ref<TweenRotation> twR;
  Ref<TweenScale> twS;
  Ref<Node> texture, chara, mask;
  bool flag = false;     // enlarged
  bool isTween = false;  // a tween runs
  Quat quaterion;        // the figure's rotation when the show started
  static inline bool IsShow = false;
  float time = 0;
  bool isDrag = false;

  void ReadAttributes(const Attributes& a) override;
  // The figure turned back to its first rotation, and the show moved to the world point `v3`.
  void SetPos(Vec3 v3);
  void ChangeChara(const std::string& name);
  // Whether the world point lies on the view's widget; the answer is kept in IsShow.
  void IsInTexture(Vec3 pos);

  void OnClick(Node&);
  void OnPress(Node&, bool down);
  void OnDragStart(Node&);
  void OnDragEnd(Node&);
  void OnDrag(Node&, Vec2 delta);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TweenFinished();
  std::string names_[3];
  bool forward_ = false;
};
