// The furniture upgrade screen: the eleven kinds of furniture as a list that opens under a kind to show its owned
// pieces, the chosen piece in the middle with its level, beauty, experience and gold before and after, the strip of
// up to ten cards fed to it, and the bag's furniture cards page by page on the right. The upgrade is sent with the
// chosen cards, one request at a time; its reply rebuilds the screen and ends in the beauty level-up pop-up or a
// toast. Buttons lead on to the player's beauty, the collection handbook, compounding, the mall and the lottery.
//
//   auto c = MakePtr<UpgradeFurnitureController>(); c->itemId = 11030; c->isNormal = false;   // open on a piece
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dollhouse/rules/FurnitureRules.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

class DollHouseItem;
class ItemBase;
class Pack;
class PageInfo;
class UpgradeFurnitureView;

class UpgradeFurnitureController : public EasyBaseController<UpgradeFurnitureView> {
 public:
  UpgradeFurnitureController()
      : EasyBaseController("UpgradeFurnitureController",
                           {.path = "DollHouse/UpgradeFurniture/Prefab_UpgradeFurniture"}) {}
  int32_t itemId = 0;    // the piece to open on, with `isNormal` false
  bool isNormal = true;  // false: the screen opens on `itemId`
};

// A kind button's entry: its kind key and its index.
struct KindEntry {
  std::string Key;
  int id = 0;
};

struct UpGrade {
  int32_t lv = 0, face = 0;
};

class UpgradeFurnitureView : public EasyBaseView<UpgradeFurnitureController> {
 public:
  static constexpr int pageItemCount = 18;
  static constexpr int kKindCount = int(FurnitureRules::kKinds.size());
  static constexpr int kPiecesARow = 3;
  // The piece grid's top lies this far below its kind's button; a row of pieces is this tall, and the buttons after
  // an open kind keep this gap below the grid and this one between each other.
  static constexpr float kGridBelowButton = 70, kPieceRow = 85, kAfterGrid = 65, kButtonGap = 50;
  static constexpr int kCentreFrom = 4;  // kinds beyond this are centred in the list when opened
  static constexpr float kEffectSeconds = 3;
  static constexpr const char* kOpenSprite = "classification1";
  static constexpr const char* kClosedSprite = "classification2";
  static constexpr const char* kCardsFull = "可放置的家私卡数量已满";
  static constexpr const char* kChooseFirst = "请先选择升级家私";
  static constexpr const char* kNoCards = "没有可放入的家私卡!!!";
  static constexpr const char* kStripFull = "家私卡已满，无法放入!!!";
  static constexpr const char* kMaxLevel = " 家私卡达到最大的等级";
  static constexpr const char* kNoGold = "金币不足，是否前往购买金币？";
  static constexpr const char* kNoCardChosen = "请选择家私卡片再升级!!!";
  static constexpr const char* kUpgraded = "升级成功!!!";
  static constexpr int kMallFirstTab = 1;
  static constexpr int kUpgradeSubGuide = 14;

  static UpgradeFurnitureView* Instance();

  FurnitureRules::FurnitureUpgrade rules;  // `typeDic`, the pieces, the cards, the selection and its cost
  std::vector<Ref<Button>> buttonList;
  std::vector<Vec3> orgButtonPos;
  std::vector<Ref<Label>> labelList;
  std::string curType;
  KindEntry dollItem;
  int curIndex = 0, lastIndex = 0;
  int32_t selectItemId = 0;
  std::vector<int> fItemStateList;
  UpGrade upgrade;
  bool isGuider = false;
  std::optional<std::vector<Ptr<DollHouseItem>>> dollHouseData;
  Ptr<PageInfo> pageInfo;
  std::vector<Ptr<Pack>> furnitureCardList;
  int currentPageIndex = 0;
  std::function<void()> resfreshCallBack;
  // An upgrade is on its way: no second one, and no card changes, until its reply or refusal.
  bool upgrading = false;
  // The loading has run to its end: the kind buttons answer from then on.
  bool loaded = false;

  void InitView() override;
  void ClickHome() override;
  void InitDetailTypeData(const KindEntry& dItem, int tmpIndex);
  void OnClickTypeButton(Node& go);
  void OnClickFurItem(int32_t id, int index);
  // A card row was tapped: the refusals, then its selection toggles.
  void OnClickCardRow(class FurnitureItem& row);
  void OnClickFurCardsItem(int32_t id, int index, bool state);
  void GetPageNum(Node& go, bool selectState);
  void OnClickQuickPutCardsMiddleButton();
  void OnClickUpgradeButton();
  void OnFirstUpgradeFurniture();
  void OnClickUpgradeIcon();
  void OnClickCheckButton();
  void OnClickPhotoButton();
  void OnClickCompoundButton();
  void OnClickShopButton();
  void OnClickCardsButton();
  // True when an upgrade may be asked for; otherwise the refusal shows.
  bool JudgeUpgradeCondition();
  void UpgradeCallBack(Ptr<DollHouseItem> dollHouseItem);
  // The furniture info pop-up over this screen, without its upgrade button: the item, its owned level and the
  // player's pieces (the pop-up fills it).
  static inline std::function<void(Ptr<ItemBase> item, int32_t level, std::vector<Ptr<DollHouseItem>> pieces)>
      openFurnitureInfo;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine Loading();
  Routine CentreKind(int kind);
  Routine CentrePiece(int index);
  Routine AfterUpgrade(Ref<UpgradeFurnitureView> self);
  void PackUpList();
  void LayButtons(int kind, int rows);
  void SetSelectIconShowState(bool state);
  void ShowCardList();
  void FillCardPage(Node& page, int realIndex);
  void RebuildStrip();
  void UpdateSelectIconToMidById();
  void ShowTotalFace();
  void ClearSelection();
  void MarkPiece(int index, bool on);
  void CountLabels();
  void SendUpgrade(bool guide);
  void UpgradeRefused();
  void ReleasePetStage();
  // The scroll views of the kind list and of the card pages.
  ScrollView* KindScroll() const;
  ScrollView* CardScroll() const;

  Outlet<Node> kindList{*this, "kindList"}, pieceGrid{*this, "pieceGrid"}, pieceRow{*this, "pieceRow"};
  Outlet<Node> pieceCells{*this, "pieceCells"};
  Outlet<Node> noChoiceItem{*this, "noChoiceItem"};
  Outlet<Node> obj_noFurniture{*this, "obj_noFurniture"}, obj_hasFurniture{*this, "obj_hasFurniture"};
  Outlet<Node> centreIcon{*this, "centreIcon"}, strip{*this, "strip"}, stripIcon{*this, "stripIcon"};
  Outlet<Node> stripHint{*this, "stripHint"};
  Outlet<Node> ScrollViewParent{*this, "ScrollViewParent"}, NoFurniture{*this, "NoFurniture"};
  Outlet<LoopScrollView> loop{*this, "loop"};
  Outlet<Node> cardPage{*this, "cardPage"}, panel_animation{*this, "panel_animation"};
  Outlet<Label> label_midName{*this, "label_midName"}, label_addLv{*this, "label_addLv"};
  // The level before the upgrade, found in its row: the rows of pieces carry labels of that name too.
  Outlet<Node> lvRow{*this, "lvRow"};
  Outlet<Label> label_face{*this, "label_face"}, label_addFace{*this, "label_addFace"}, label_exp{*this, "label_exp"};
  Outlet<Label> label_gold{*this, "label_gold"}, label_totalFace{*this, "label_totalFace"};
  Outlet<ProgressBar> progressBar{*this, "progressBar"};
  Outlet<Picture> sprite_title{*this, "sprite_title"};
  Outlet<Button> quickPut{*this, "quickPut"}, upgradeButton{*this, "upgradeButton"}, upgradeIcon{*this, "upgradeIcon"};
  Outlet<Button> checkButton{*this, "checkButton"}, photoButton{*this, "photoButton"};
  Outlet<Button> compoundButton{*this, "compoundButton"}, shopButton{*this, "shopButton"};
  Outlet<Button> cardsButton{*this, "cardsButton"}, closeButton{*this, "close"};
  Outlet<Button> emptyShopButton{*this, "emptyShopButton"}, emptyCardsButton{*this, "emptyCardsButton"};
};
