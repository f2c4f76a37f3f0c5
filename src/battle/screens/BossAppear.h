// The boss entrance overlay: the boss's name in a frame that opens while the boss's particle effects stand still,
// for the length of the boss close-up. Also the two template holders of the result and guide screens, which carry
// widget references only.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class BossAppearView;
class ParticleSystem;

class BossApperaController : public EasyBaseController<BossAppearView> {
 public:
  static constexpr const char* kTemplate = "BossAppera/Prefab_BossAppera";
  BossApperaController()
      : EasyBaseController("BossApperaController", {.path = kTemplate, .noStaticTop = true, .noLoadingShow = true}) {}
  std::string name;
  Ref<Node> chara;
};

class BossAppearView : public EasyBaseView<BossApperaController> {
 public:
  BossAppearView() { effect = AppearEffect{AppearType::NONE}; }
  static constexpr float kPauseAfter = 0.2f;
  static constexpr float kFrameSeconds = 0.5f, kBottomAfter = 0.5f, kLightAfter = 0.2f;
  Outlet<Sprite> top{*this, "top"}, bottom{*this, "bottom"}, light{*this, "light"};
  Outlet<Label> name{*this, "name"};
  std::vector<Ref<ParticleSystem>> pss;

  // Resumes the boss's particle effects; the close-up calls it at its end and then closes the overlay.
  void PlayParticle();
  // The frame's appearing animation.
  void SetAnim();

 protected:
  void InitView() override;

 private:
  static Routine HoldParticles(Ref<BossAppearView> self);
};

namespace BossAppearScreens {
// Opens the overlay for a boss; the close-up closes it with Close.
Ptr<BossApperaController> Open(const std::string& bossName, Node* chara);
void Close(const Ptr<BossApperaController>& c);
}  // namespace BossAppearScreens

// Widget references of the victory animation's prize cell.
class DealVictoryAnimation : public TemplateComponent {
 public:
  Ref<Sprite> sprite_prop, piece;
  Ref<Label> label_num, label_name;

 protected:
  void Awake() override;
};

// The model root of the guide's model cells.
class GuideModelLoader : public TemplateComponent {
 public:
  Ref<Node> modelRoot;

 protected:
  void Awake() override;
};
