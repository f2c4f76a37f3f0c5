// The main-screen backgrounds: on the profile screen, the backgrounds the player owns (a tap switches the hall's)
// above the ones on sale (a tap buys, with diamonds or as a paid order), and the four display modes that decide
// how the background is stretched to the screen.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class DecorationConf;
class PlayerDecoration;

// One background row: its picture, name, beauty and, on sale, its price.
class ModifyBgItem : public TemplateComponent {
 public:
  int32_t bgId = 0;
  Ptr<DecorationConf> bgConf;

  void Init(Ptr<DecorationConf> row, bool owned);
};

class SelectBgImage : public TemplateComponent {
 public:
  static constexpr const char* kTemplate = "ShopBg/Prefab_SelectBgImage";
  // The hall's background stage changes; the profile's panel closes. Filled where the features meet.
  static inline std::function<bool(Ref<Node> stage)> useHallStage;
  static inline std::function<void()> closePanel;
  // The hall's team display reloads its background scale; false when there is none.
  static inline std::function<bool()> reloadHallScale;

  std::vector<Ptr<DecorationConf>> BgList;
  std::vector<Ptr<PlayerDecoration>>* getBgList = nullptr;  // the session's own list
  std::vector<Ptr<PlayerDecoration>> lockBgList;
  Ref<Node> curMt;
  Ptr<DecorationConf> curBuy;

  void GetBgData();
  void InitBgData();
  void OnClickChangeBg(const Ptr<DecorationConf>& row);
  void OnClickBuyBg(const Ptr<DecorationConf>& row);
  void DoChangeBg(int32_t id);
  void SetHighlightIndex(int index, bool apply);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ChangeBgResult(bool ok);
  void BuyByRmb(const Ptr<DecorationConf>& row);
  void BuyByDiamond(const Ptr<DecorationConf>& row);
  void BuyBgCallBack(bool ok);
  Ptr<DecorationConf> RowOf(int32_t id) const;
  void Fill(Node& grid, const std::vector<Ptr<PlayerDecoration>>& entries, bool owned);

  bool built_ = false;
  int32_t changing_ = 0;
  Ref<Node> grid_get_, grid_lock_, sprite_getBg_, sprite_lockBg_, panel_adv_, item_;
  std::vector<Ref<Sprite>> advanced_;
};
