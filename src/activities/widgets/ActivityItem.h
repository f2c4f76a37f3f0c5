// ActivityItem: the one row of every activity screen. A title, a progress text, a strip of award icons and a claim
// button with its claimed and cannot-claim marks, and the forms of sign-in cells, festival, rank, share, seven-day,
// spending, exchange, mentor and the recharge feedback and sign-in rows. A caller places a copy of a row template
// and calls one fill; each fill does nothing when the pack or the children it needs are absent, and a child that
// a template lacks is skipped. Only the recharge feedback and sign-in form asks the server itself.
//
//   row.GetComponent<ActivityItem>()->InitItem(title, "领取", "未达成", pack, [this](int id) { Claim(id); });
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class Award;
class AwardPack;
class Button;
class Festival;
class Label;
class Node;
class SignInAward;

class ActivityItem : public TemplateComponent {
 public:
  using Click = std::function<void(int)>;
  static constexpr int kTipsOffset = 195;
  static constexpr const char* kCanSprite = "btn_default";
  static constexpr const char* kCannotSprite = "btn_gray";
  static constexpr const char* kShareCanSprite = "purple-button-small";
  static constexpr const char* kShareCannotSprite = "gold-button-small";

  // The pack id of a recharge feedback or sign-in row.
  int32_t id = 0;
  // The share road of the social features, for a share milestone that is not reached. Empty: nothing.
  static inline std::function<void()> shareNew;
  // The recharge sign-in list of the open activity center, where a claimed sign-in row marks its pack.
  static inline std::function<void(int32_t packId)> signClaimed;

  void SetGetBtnStatus(bool status, const std::string& text);
  void SetGetBtnShareStatu(bool statu, const std::string& text);
  void RegisterBtnEvent(int para, Click onclickEvent);

  void InitItem(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitItemWithName(const std::string& titl, const std::string& activityName, const Ptr<AwardPack>& awardPack,
                        Click onClickEvent);
  // `action` gets the reply of a feedback claim; a sign-in claim's reply comes to `GetSignAwardList`.
  void InitItemWithName(const Ptr<AwardPack>& awardPack,
                        std::function<void(std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>)> action,
                        bool isCharge);
  void InitItemSeven(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                     const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitItemSpend(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                     const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitItemShare(const std::string& titl, const std::string& canGet, const std::string& cannotGet, int count,
                     bool isGetted, const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitTeacherItem(const std::string& titl, const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitExchangeItem(const std::string& countStr, const Ptr<AwardPack>& awardPack, const Ptr<Award>& award,
                        Click onclickEvent);
  void InitFestivalItem(const Ptr<Festival>& holidayInfo, const Ptr<AwardPack>& awardPack, Click onclickEvent);
  void InitRankItem(const std::vector<Ptr<Award>>& awardList, const std::string& strTitle);
  void InitSignInItem(const Ptr<SignInAward>& award, int index, int count);
  void SetSignInItem(int index, Click onClick);
  void SetAwardList(const std::vector<Ptr<Award>>& awardList);
  void SetExchangeAwardList(const std::vector<Ptr<Award>>& awardList);
  void GetSignAwardList(std::vector<Ptr<Award>> award);

  // The tips parameter of an icon: the id shown, the kind and the offset ("101,1,195").
  static std::string TipsParameter(const std::string& idShown, int kind, int offset);
  // Makes `icon` open the shared tips after a long press (or at once, on a click).
  static void TipsOnHold(Node& icon, const std::string& parameter);
  static void TipsOnClick(Node& icon, const std::string& parameter);

 private:
  Node* Part(const char* name) const;
  Label* LabelOf(const char* name) const;
  void SetText(const char* name, const std::string& text) const;
  void Show(const char* name, bool on) const;
  void ShowAdMark(bool on) const;
  bool AdsOn() const;
  // The shared steps of the claim rows; `adMark` says whether a claimable row shows the advert mark.
  void FillClaimRow(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                    const Ptr<AwardPack>& awardPack, Click onclickEvent, bool adMark);
  void FillGrowingStrip(const std::vector<Ptr<Award>>& awards);
  void ClearClick();
  std::vector<Node*> Slots() const;
  // The award icons in the slots, as rewards or (`costing`) as what an exchange costs.
  void FillAwardSlots(const std::vector<Ptr<Award>>& awardList, bool costing);
};
