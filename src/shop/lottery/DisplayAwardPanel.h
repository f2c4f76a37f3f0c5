// The lottery's odds panel: every prize of each pool with its chance, asked of the account server once when the
// panel first shows. Each pool's button opens the inner list, which grows by a page of rows at each press and each
// drag to its end.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "shop/rules/LotteryRules.h"

class Award;
class PropItem;

// One prize row: the item, its name with the prize's prefix and its chance.
class LuckyDrawItem : public TemplateComponent {
 public:
  std::string itemId;
  Ptr<Award> a;

  void Init(const LotteryRules::Prize& prize);
  void Awake() override;

 private:
  Ref<PropItem> propItem_;
  Ref<Label> probabiliy_;
};

class DisplayAwardPanel : public TemplateComponent {
 public:
  static constexpr int kPage = 25;
  struct Reply {
    std::vector<LotteryRules::Prize> ordinary, senior;
  };
  // The latest reply of any panel.
  static inline std::optional<Reply> prizesData;

  std::vector<LotteryRules::Prize> ord_prizes, pro_prizes;

  void OnOrdPrizesButtonClick();
  void OnProPrizesButtonClick();
  void OnCloseDiaplayButtonClick();
  // Adds the next page of `prizes` below the rows the grid holds.
  void AddItemToGrid(const std::vector<LotteryRules::Prize>& prizes, Node& grid);
  static std::optional<Reply> ParseReply(const std::string& body);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Open(bool ordinary);
  void OnDragFinished(bool ordinary);
  static Routine GetServerListData(Ref<DisplayAwardPanel> self);
  static Routine ResetPos(Ref<Node> grid);

  bool requested_ = false;
  Ref<Node> panel_, chooser_, luckyItem_, ordGrid_, proGrid_;
  Ref<ScrollView> ordScroll_, proScroll_;
  Ref<Label> bigTitle_;
};
