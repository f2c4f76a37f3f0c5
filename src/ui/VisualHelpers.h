// Small presentation components for screens and templates: a rolling count and a bar that fills over several
// levels (result screens), a touch effect that follows the finger over the whole UI, a press-to-shrink effect,
// a ring bar, a two-state button face and a number drawn with one sprite per digit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

class Label;
class LayoutGroup;
class ProgressBar;
class Sprite;
class UiRoot;

class UpdateLabelNumer : public TemplateComponent {
 public:
  static constexpr float kCountSeconds = 1.2f;
  Ref<Label> label_num;
  float nTotalCnt_Exp = 0, nCurCnt_Exp = 0;
  bool isStart_Exp = false, isFinish_Exp = false;
  Ref<ProgressBar> process_bar;
  float nLastValue_Proc = 0, nCurValue_Proc = 0;
  int level_Proc = 0;
  bool isStart_Proc = false, isFinish_Proc = false;
  Ref<Node> headIco;
  Ref<Sprite> star, teyp, bg, frame, sprite_icon;

  // The frame index of a hero's head at a grade phase; the hero widgets answer it (1 until they do).
  inline static std::function<int(int roleId, int phase)> indexByPhase;
  void SetHead(int roleid, int phase);

 protected:
  void Update() override;

 private:
  void StepCount();
  void StepBar();
};

class ClickEffect : public Component {
 public:
  static constexpr const char* kBurst = "Common/ClickEffect";
  static constexpr const char* kTrail = "Loading/Jindutiao";
  // Process-wide: the screens that must not show it (the house, the battle pause) switch it off.
  static inline bool effectEnable = true;
  Vec3 lastMousePos;

  // The trail made so far (kept for the process under the UI root), or nothing.
  static Ref<Node> shine();

 protected:
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Heard(const PointerEvent& e);
  void Down(Vec3 at);
  std::vector<PointerEvent> events_;
  Ref<UiRoot> root_;
};

// The burst of a touch: grows, fades and removes itself.
class ClickBurst : public TemplateComponent {
 public:
  float seconds = 0.4f;
  void ReadAttributes(const Attributes& attrs) override { seconds = attrs.Float("seconds", seconds); }

 protected:
  void Start() override;
};

class ClickScaleComponent : public TemplateComponent {
 public:
  float duration = 0.08f;
  void ReadAttributes(const Attributes& attrs) override { duration = attrs.Float("duration", duration); }

 protected:
  void Start() override;

 private:
  void Pressed(bool down);
};

// A ring bar: a radially filled sprite on the same node.
class HaloProgressBar : public TemplateComponent {
 public:
  float Value() const { return value_; }
  void SetValue(float v);
  Sprite* Rend();

 protected:
  void Start() override { Rend(); }

 private:
  float value_ = 0.5f;
  Ref<Sprite> rend_;
  bool looked_ = false;
};

class DoubleImgButton : public TemplateComponent {
 public:
  std::string enablebg, enableText, disableBg, disableText;
  Outlet<Sprite> bg{*this, "bg"}, text{*this, "text"};
  bool Showable() const { return showable_; }
  void SetShowable(bool on);
  void ReadAttributes(const Attributes& attrs) override;

 private:
  bool showable_ = false;
};

// The drawing order of the 3D renderer on the same node (a mesh or a particle system) among blended draws.
class ModifyRendererOrder : public TemplateComponent {
 public:
  int order = 200;
  void ReadAttributes(const Attributes& attrs) override { order = attrs.Int("order", order); }
  // Gives `order` to the node's mesh renderer or particle system; false when it has neither.
  static bool Apply(Node& node, int order);

 protected:
  void Start() override { Apply(node(), order); }
};

class RenderOrder : public TemplateComponent {
 public:
  int order = 20;
  void ReadAttributes(const Attributes& attrs) override { order = attrs.Int("order", order); }

 protected:
  void Start() override { ModifyRendererOrder::Apply(node(), order); }
};

// The drawing pass of the node's own material: its mesh's parts, or its particles.
class ParticleRenderQueue : public TemplateComponent {
 public:
  int renderQueue = 4000;
  void ReadAttributes(const Attributes& attrs) override { renderQueue = attrs.Int("queue", renderQueue); }

 protected:
  void Awake() override;
};

// A number drawn with copies of the digit sprite `img`, one per character, centred on the node.
class UIImgNum : public TemplateComponent {
 public:
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Sprite> img{*this, "img"};
  std::string prefix = "num_";  // the sprite of a character is prefix + the character
  int Num() const { return num_; }
  void SetNum(int value);
  void ReadAttributes(const Attributes& attrs) override { prefix = attrs.Get("prefix", prefix); }

 private:
  int num_ = -1;
};
