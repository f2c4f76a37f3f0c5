// The furniture collection sets: one set at a time as a picture card of a room on which every piece of the set is
// drawn at its place (unowned pieces invisible but still tappable), paged left and right; the set's reward, and its
// claim once every piece is owned, in order: a set can be claimed only after the one before it. A tap on a piece of
// the shown set opens its info pop-up.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class HouseSet;
class LastingInfo;
class CollFurnCardsView;

class CollFurnCardsController : public EasyBaseController<CollFurnCardsView> {
 public:
  CollFurnCardsController()
      : EasyBaseController("CollFurnCardsController",
                           {.path = "DollHouse/CollFurnCards/Prefab_CollFurnCards", .noStaticTop = true}) {}
  std::map<int, std::vector<Ptr<HouseSet>>> tHouseSet;  // set number to its rows
  bool isGuirder = false;

  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class CollFurnCardsView : public EasyBaseView<CollFurnCardsController> {
 public:
  static constexpr float kMoveSeconds = 0.5f, kAside = 500;
  static constexpr int kBackgroundDepth = 7;
  static constexpr float kUnownedAlpha = 0.00001f;

  bool canClick = true;   // piece taps allowed
  bool clickIng = false;  // a page move is under way
  int32_t houseCollectReceive = 0;

  void InitView() override;
  void OnClickLeftButton();
  void OnClickRightButton();
  void OnClickGetButton();
  void GetCallBack(Ptr<LastingInfo> info);
  // Newly owned pieces become visible.
  void RefreshPieces();
  // Which of the card's sets are received, claimable or locked, from the session's count and owned furniture.
  static bool Claimable(int set, int32_t received, const std::vector<Ptr<HouseSet>>& rows);
  // The set number of the card in the middle; 1 when none is.
  int CurrentSet() const;
  // A piece's outline from its row's points, "x,y;x,y;...;" (every part but the last, each two trimmed decimal
  // numbers), moved by the fixed offsets that three pieces' pictures need. Empty when the row has none.
  static std::vector<Vec2> PieceOutline(const std::string& points, int32_t pieceId);
  // Tags of a piece with a rectangular hit area, and of one with an outline.
  static constexpr const char* kBoxPiece = "fitment";
  static constexpr const char* kOutlinedPiece = "floor";

 private:
  Routine Loading();
  void InitGridData();
  void MoveToCentre(int set);
  void MoveOut(int set, float toX);
  Routine ClearClicking();
  Routine ShowAwardsLater(int set);
  void ShowAwards(int set);
  bool IsOwnAllFur();
  void OnPieceTap(Node& piece);
  void SetScrollPosition(int direction);
  Node* Card(int set) const;
  int SetCount() const;

  Outlet<Node> grid{*this, "grid"}, item{*this, "item"}, a_grid{*this, "a_grid"}, awareItem{*this, "awareItem"};
  Outlet<Label> label_name{*this, "label_name"};
  Outlet<Button> button_get{*this, "button_get"}, button_left{*this, "button_left"};
  Outlet<Button> button_right{*this, "button_right"}, closeButton{*this, "close"};
  Outlet<Node> sprite_hasGet{*this, "sprite_hasGet"};
};
