// The boss advert pop-up: a boss gate's advert award, offered by a hero's head and words with the awards, claimed
// by watching an advert (advert type 27) or declined. Made on first use under the screen stack's root and reused.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"
#include "ui/EasySmall.h"

class Award;
class BossAdView;

class BossAdView : public EasySmallView {
 public:
  BossAdView() { effect = AppearEffect{AppearType::SHRINK, 0.2f, 0.2f, true, true}; }
  static constexpr const char* kTemplate = "AD/Prefab_BossAdView";
  static inline Ref<BossAdView> instance;

  Callback<> callback;
  Callback<> playAd;
  bool isElite = false;
  int32_t gateId = 0;

  void Fill(const std::vector<Ptr<Award>>& list, int32_t roleId, const std::string& content, bool showTickets);
  void OnClickPlay();
  void OnClickCannel();
  void AdCallback(int64_t recordId);
  void GetAwardCallBack(std::vector<Ptr<Award>> awards);
  // The claim records with `gateId` appended: ";1203;1205".
  static std::string Recorded(const std::string& records, int32_t gateId);

 private:
  Outlet<Node> item{*this, "item"}, grid{*this, "grid"};
  Outlet<Picture> icon{*this, "icon"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, contentLabel{*this, "contentLabel"}, adLabel{*this, "adLabel"};
  Outlet<Button> playBtn{*this, "playBtn"}, cancelBtn{*this, "cancelBtn"};
};

class BossAdController {
 public:
  static BossAdController& Get();
  void Show(const std::vector<Ptr<Award>>& list, Callback<> action, int32_t roleId, const std::string& content,
            bool isElite, int32_t gateId);
  void Show(const std::vector<Ptr<Award>>& list, Callback<> action, Callback<> playAd, int32_t roleId,
            const std::string& content, bool isElite, int32_t gateId);
  void CloseWindow();

 private:
  BossAdView* View();
  void ShowOn(BossAdView& v, const std::vector<Ptr<Award>>& list, Callback<> decline, Callback<> after, int32_t roleId,
              const std::string& content, bool isElite, int32_t gateId, bool tickets);
  Ref<BossAdView> _view;
};
