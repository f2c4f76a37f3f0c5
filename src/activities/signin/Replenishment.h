// The make-up rows of missed rewards: a free part and a part that the make-up month card unlocks. The activity
// screen's return tab shows the returning player's two parts with them; a row claims its part itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class Award;
class Mall;
class PlayerRebackAwards;

class ReplenishmentItem : public TemplateComponent {
 public:
  static constexpr const char* kBuyText = "购买补领月卡";
  static constexpr const char* kClaimNow = "立即领取";
  static constexpr float kClaimButtonY = -20;

  int32_t getType = 0;  // the claim button's parameter

  // Whether a claimed-parts value counts the free part, or the month-card part, as claimed.
  static bool FreeClaimed(int32_t type) { return type == 1 || type == 3; }
  static bool CardClaimed(int32_t type) { return type == 2 || type == 3; }
  // The card row's text: the buy prompt without a card, else the days left.
  static std::string CardText(int32_t days);

  void InitReturn(const std::string& award, int32_t type);
  void InitReturnAll(const std::string& award, int32_t type, int32_t days, const Ptr<Mall>& mall);
  void GetRebackAward(int32_t type);

 private:
  void ShowIcons(const std::string& award);
  void HideShareBtn();
  void OnClickGetReturn();
  void CallBackGetReturn(Ptr<PlayerRebackAwards> record, std::vector<Ptr<Award>> awards);
  void OnClickBuy();
  Node* Part(const char* name) const;
  Ptr<Mall> mall_;
};
