// The rank lists: six server rankings in tabs (super arena, level, heroes, charm, leagues, arena), each up to 50
// rows made ten at a time as the player drags to the end, with a line for the player's own place (his league's on
// the league tab). A row opens the other player's card. Each ranking is asked for once an opening and kept.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class BaseRank;
class RankListView;

struct RankListItem {
  int64_t uId = 0;
  int32_t rank = 0;
  std::string headIcon;
  std::vector<std::string> paramList;
  std::string faceStr;
  int32_t rebirth = 0;
};

namespace RankRules {
enum RankType { SUPERPVP = 0, LEVEl = 1, ROLE = 2, FACE = 3, LEAGUE = 4, PVP = 5 };
inline constexpr int kTabs = 6, preCount = 10, RANKCOUNT = 50;
inline constexpr int kLastNumberedPlace = RANKCOUNT;
// The title of each tab.
const char* Title(int tab);
// A row of a tab's record (the record's own kind, as the tab's request replies).
RankListItem ItemOf(int tab, const BaseRank& r);
// How many rows show after `drawn` when more are asked for: ten more, never past 50 or the rows there are.
int NextCount(int drawn, int available);
// The place sprite ("rank1" to "rank3") or the number (4 to 50, the last place listed); neither outside.
std::string Medal(int32_t rank);
std::string PlaceNumber(int32_t rank);
}  // namespace RankRules

class RankListController : public EasyBaseController<RankListView> {
 public:
  static constexpr const char* kTemplate = "RankList/Prefab_RankList";
  explicit RankListController(int tabIndex = RankRules::SUPERPVP)
      : EasyBaseController("RankListController", {.path = kTemplate}), tabIndex(tabIndex) {}
  int tabIndex = RankRules::SUPERPVP;
};

class RankItem : public TemplateComponent {
 public:
  int64_t uid = 0;
  void Init(const RankListItem& item, int currRankType);
  void OnClickItem();

 private:
  void Awake() override;
  Outlet<Button> rowBtn{*this, "rowBtn"};
  Outlet<Node> head{*this, "head"}, heroHead{*this, "heroHead"}, facePicture{*this, "facePicture"};
  Outlet<Sprite> rankIndex{*this, "rankIndex"};
  Outlet<Label> rankNumber{*this, "rankNumber"};
  Outlet<Node> texts{*this, "texts"};
};

class RankListView : public EasyBaseView<RankListController> {
 public:
  RankListView() { effect = AppearEffect{AppearType::FADE, 0.5f, 0.3f}; }
  int curClickType = RankRules::SUPERPVP;
  std::map<int, std::vector<RankListItem>> RankDict;
  std::map<int, RankListItem> MyRankDict;
  int indexx = 0;

 protected:
  void InitView() override;

 private:
  static Routine OpenAtFrameEnd(Ref<RankListView> self, int tab);
  void ShowTab(int tab);
  void Request(int tab);
  template <class R>
  void OnList(int tab, std::vector<Ptr<R>> list, Ptr<R> own);
  void Draw(int tab);
  void AddRows();
  void OnDragFinished();
  void OnClickTab(int tab);
  void ClearRows();
  ScrollView* Scroll() const;

  bool selecting_ = false;
  Outlet<Tabs> tabs{*this, "tabs"};
  Outlet<Label> title{*this, "rankTitle"}, myRankTitle{*this, "myRankTitle"}, myRankNumber{*this, "myRankNumber"};
  Outlet<Node> titleList{*this, "titleList"}, myRank{*this, "myRank"}, myTexts{*this, "myTexts"},
      myFace{*this, "myFace"}, noLevel{*this, "noLevel"}, rowTemplate{*this, "rowTemplate"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Button> closeBtn{*this, "close"};
};
