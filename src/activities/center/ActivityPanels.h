// The panels of the activity center that are components of their own: the fund with its self and server ladders,
// the total-spending ladder, and the exchange of collected items. The center fills each when its tab is shown.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class ActivityCenterView;
class ActivityControl;
class Award;
class AwardConfig;
class AwardPack;
class FullActivityInfo;
class Label;
class Node;
class PlayerFund;

class OpenFundActivity : public TemplateComponent {
 public:
  static constexpr int kSelfFundTotal = 10000;
  static constexpr int kTypeSelf = 9, kTypeServer = 10;
  static constexpr float kChosenTabHeight = 33, kOtherTabHeight = 28;
  static constexpr const char* kSelfTitle = "[956A44]等级达到[-][FF0000]|tag|级[-][956A44]即可领取[-]";
  static constexpr const char* kServerTitle = "[956A44]购买人数达到[-][FF0000]|tag|[-][956A44]即可领取[-]";
  static constexpr const char* kServerClaimedTitle = "[956A44]购买用户达到[-][FF0000]|tag|[-][956A44]即可领取[-]";

  Ref<ActivityCenterView> parentView;
  Ref<Node> _currentTab;
  std::vector<Ptr<AwardPack>> _selfFundPackList, _serverFundPackList;
  int32_t _selAwardGetCount = 0, _serverAwardGetCount = 0, _getGemCount = 0;

  void DoInit(const std::vector<Ptr<ActivityControl>>& activityControls, ActivityCenterView& activityCenterView);
  std::vector<Ptr<AwardPack>> GetFundData(const FullActivityInfo& info, int type);
  void SetBuyBtnStatus(bool bought);
  void ShowPanelAwardList(const std::vector<Ptr<AwardPack>>& list, const std::string& title, bool server);
  void SetTopTabStatus(Node& go);
  void OnClickTopTab(Node& go);
  void OnClickBuyFundsBtn();
  void OnClickSelfFundGetAward(int level);
  void OnClickSeverFundGetAward(int level);
  void CallBackGetServerFund(Ptr<PlayerFund> playerFund, std::vector<Ptr<Award>> list);
  // The buyer count with at least five digits.
  static std::string BuyerCount(int32_t count);

 private:
  Node* Part(const char* name) const;
};

class SpendAwardActivity : public TemplateComponent {
 public:
  Ref<ActivityCenterView> parentView;
  std::vector<Ptr<AwardPack>> spendAwardPackList;

  void DoInit(const std::vector<Ptr<ActivityControl>>& activityControls, ActivityCenterView& activityCenterView);
  void OnClickEventCackBack(int level);
  void OnClickGotoSpend(int);

 private:
  Node* Part(const char* name) const;
};

class ExchangeActivity : public TemplateComponent {
 public:
  static constexpr float kTallDescription = 90;
  Ref<ActivityCenterView> parentView;
  std::vector<std::string> _countList;
  std::vector<Ptr<Award>> _resultAwards;
  std::map<int32_t, Ptr<Award>> awardPackNameDict;
  int32_t targetExchangeId = 0;

  void DoInit(const std::vector<Ptr<ActivityControl>>& activityControls, Ptr<FullActivityInfo> info,
              ActivityCenterView& activityCenterView);
  // The times done of rule i of the list, by its trade id in the text of trades done ("3,1;5,2"); 0 when absent.
  static int AlreadyReceivedCount(const std::string& receiveExchange, const std::vector<Ptr<AwardConfig>>& confList,
                                  size_t i);
  static std::map<int32_t, int32_t> TradesDone(const std::string& receiveExchange);
  std::vector<Ptr<Award>> GetLootAward(const FullActivityInfo& info) const;
  std::vector<Ptr<AwardPack>> GetAwardPack(const FullActivityInfo& info);
  void OnClickExchangeItemBtn(int tradeId);
  void DoExchangeConfirm();

 private:
  Node* Part(const char* name) const;
  void UpdateExchangePanel(const std::vector<Ptr<AwardPack>>& packs);
};

// A prize cell of the diamond gift draws: picture, name, count, the drawn mark and the fragment mark.
class DiamondItem : public TemplateComponent {
 public:
  static constexpr const char* kPanel = "items panel";
  static constexpr const char* kDrawnPanel = "items2 panel";
  void InitData(const Award& award);

 private:
  Node* Part(const char* name) const;
};

// The diamond gift draws' pool rules.
namespace DiamondDraws {
inline constexpr int32_t kPlaceholder = -500;
inline constexpr int32_t kNonRepeating = 1, kRepeating = 2;
// The pool with its four empty cells at 5, 6, 9 and 10; a short pool is padded with hidden cells up to them.
std::vector<Ptr<Award>> WithPlaceholders(std::vector<Ptr<Award>> pool);
bool IsPlaceholder(const Award& a);
// Marks one undrawn entry of the drawn prize's type and item id as drawn (its count negated); false when none is
// left undrawn.
bool MarkDrawn(std::vector<Ptr<Award>>& pool, const Award& prize);
}  // namespace DiamondDraws
