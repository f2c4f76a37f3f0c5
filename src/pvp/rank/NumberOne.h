// The first-rank panel: a small pop-up over the rank lists that shows the player in first place (his name, his hero
// in 3D and his likes) and lets every player like him once a day for a reward. One controller serves the process;
// each opening builds a fresh panel.
//
//   NumberOneController::Get().ShowNumberOnePanel();
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "ui/EasySmall.h"

class Award;
class Camera;
class NumerOneView;

namespace NumberOneRules {

inline constexpr const char* kOnceADay = "每天只能点赞一次！";
inline constexpr const char* kLike = "点赞";
inline constexpr const char* kDefaultModel = "M2";
inline constexpr int32_t kDefaultHero = 2;

// The first place as the server writes it: "id,hero,name,suit,likes".
struct FirstRank {
  int64_t playerId = 0;
  std::string hero;  // the model's hero id as written
  int32_t heroId = kDefaultHero;
  std::string name;
  std::string suit;
  std::string likes;
};
// Nothing with fewer than five fields.
std::optional<FirstRank> Parse(const std::string& info);
// "M" + hero, followed by "S" + suit when the suit is not 0.
std::string ModelName(const FirstRank& first);
// The model camera's vertical field of view on a screen narrower than 16:9.
float NarrowFieldOfView(float width, float height);

}  // namespace NumberOneRules

class NumberOneController : public EasySmallController<NumerOneView> {
 public:
  static constexpr const char* kTemplate = "NumberOne/Prefab_NumberOneView";
  static NumberOneController& Get();
  Ref<NumerOneView> CreateView() override { return goView; }
  void ShowNumberOnePanel();
};

class NumerOneView : public EasySmallView {
 public:
  NumerOneView() { effect = AppearEffect{AppearType::NONE, 0, 0, true}; }
  static constexpr const char* kStage = "UIPrefab/NumberOne/NumberOneStage";

  int64_t playerId = 0;

  void InitView() override;
  void GetFirst(std::string info);
  void OnClickLike();
  void ClickTips();
  void CallBackSupport(std::vector<Ptr<Award>> awards, int32_t times);
  void ShowClickLikeTween();
  void Close();

 private:
  void OnDestroy() override;
  void OnClickBtn();
  static Routine LoadModel(Ref<NumerOneView> self, std::string modelName, int32_t heroId);

  bool liked_ = false, buttonSet_ = false;
  Ref<Node> stage_, pos_;
  Ref<Camera> roleCamera_;
  std::vector<AssetHandle> handles_;
  Outlet<Node> panel{*this, "panel"}, tweenGo{*this, "tweenGo"};
  Outlet<SceneView> roleView{*this, "roleView"};
  Outlet<Label> NameLabel{*this, "NameLabel"}, NumLabel{*this, "NumLabel"};
  Outlet<Button> btn{*this, "likeBtn"}, closeBtn{*this, "firstClose"}, mask{*this, "panel/firstWindow/shade"};
};
