// Reward pop-ups: the small window that lists what the player has just received, one icon per award (awards of
// the same kind and id merged), with OK; the double form adds the advert-ticket count and a button that earns a
// doubled reward; the text form shows one line instead of icons. Icons are filled by the item rules through
// `AwardCells`, so the pop-up needs nothing of the bag's widgets.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"
#include "ui/MessageController.h"

// How a reward icon is filled and what a tap on it opens; the item rules and the tips card plug in here.
namespace AwardCells {
// Fills one icon cell (a clone of the template's cell) for an award; the default shows its quality frame,
// picture and count through `AwardLooks`.
inline std::function<void(Node& cell, const AwardItem& award)> fill;
// A tap on an icon: the tips card with the item id (or minus the award type when the id is 0) and ",1".
inline std::function<void(const std::string& param)> showTips;
void Fill(Node& cell, const AwardItem& award);
std::string TipsParam(const AwardItem& award);
}  // namespace AwardCells

// Awards of the same type and item id added together, in the order of their first appearance.
std::vector<AwardItem> MergeAward(const std::vector<AwardItem>& list);

class MessageItemView : public EasySmallView {
 public:
  static constexpr float kGuardSeconds = 0.5f;
  static constexpr float kZ = -300;
  static constexpr float kOneRowHeight = 106, kTwoRowHeight = 206;
  static constexpr int kOneRow = 4, kNoScrollMost = 8;
  static constexpr int kAdTicketId = 88;

  MessageItemView() { effect = AppearEffect{AppearType::SHRINK, 0.2f, 0.2f, true, true}; }

  bool MessageEnabled = true;
  bool btnEnabled = true;
  float duration = 0.5f;
  float firstDuration = 0.3f;
  Callback<> actionOK, actionDouble, AfterDestroy;

  void Show(const std::vector<AwardItem>& list, Callback<> ok);
  void ShowDoubleAward(const std::vector<AwardItem>& list, Callback<> ok, Callback<> dbl);
  // Opens the pop-up again with what it shows and a new confirm action.
  void Show(Callback<> ok);
  // The template stands the pop-up low enough to keep clear of a full-screen window's ribbon. A screen whose title
  // sits lower (under the top bar) names its title ribbon: where the pop-up's ribbon would meet it, the box moves up
  // to hide that ribbon whole and its own ribbon takes the title's place. Empty: where the template puts it.
  void PlaceOver(Node* title);
  void ClickOK();
  void ClickNot() { ClickOK(); }
  void GuiderCallBack() { ClickOK(); }
  void ClickDouble();
  void DoClickDelay() { Guard(); }
  void DoDestory();
  Routine MoveToPack(Ref<Node> t);

 private:
  void Awake() override;
  void InitView() override;
  void Fill(const std::vector<AwardItem>& list, bool doubleForm);
  bool Guard();
  Routine Unguard();
  Routine OkRoutine();
  Routine OnDouble();
  Routine Reposition();

  float templateY_ = 0;
  Outlet<Button> btnOK{*this, "btnOK"}, btnNot{*this, "btnNot"}, doubleAwardBtn{*this, "doubleAwardBtn"};
  Outlet<Node> goItem{*this, "goItem"}, grid{*this, "grid"}, packIcon{*this, "packIcon"}, adGo{*this, "adGo"};
  Outlet<Sprite> bg{*this, "bg"};
  Outlet<Label> adLabel{*this, "adLabel"};
};

class MessageItemController : public EasySmallController<MessageItemView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Messager_Item";
  static MessageItemController& Get();
  // The ticket count that the double form shows (the bag's entry 88); none counts as 0.
  inline static std::function<int64_t()> adTickets;

  Ref<MessageItemView> CreateView() override { return {}; }
  void Show(const std::vector<AwardItem>& list, Callback<> actionOK = {});
  // The same over a screen whose title ribbon sits low (see `MessageItemView::PlaceOver`).
  void ShowOver(Node& title, const std::vector<AwardItem>& list, Callback<> actionOK = {});
  void ShowDoubleAward(const std::vector<AwardItem>& list, Callback<> actionOK, Callback<> actionDouble);
  MessageItemView* view() const { return view_ && view_->MessageEnabled ? view_.get() : nullptr; }
  // Closes without running an action (the guide); the 3D hero shows again.
  void CloseWindow();

 private:
  // Hands the open view to `AfterCreate`, or loads a new one and hands it over before it turns in.
  void CreateView(std::function<void(MessageItemView&)> AfterCreate);
  Ref<MessageItemView> view_;
};

class MessageItemTextView : public EasySmallView {
 public:
  static constexpr float kFxDelay = 0.3f;
  MessageItemTextView() { effect = AppearEffect{AppearType::SHRINK, 0.2f, 0.2f, true, true}; }
  bool MessageEnabled = true;
  bool btnEnabled = true;
  Callback<> actionOK, AfterDestroy;

  void Show(const std::string& content, Callback<> ok);
  // Opens the pop-up again with its text and a new confirm action.
  void Show(Callback<> ok);
  void ClickOK();
  void ClickNot() { ClickOK(); }
  void DoDestory();

 private:
  void Awake() override;
  void InitView() override;
  Routine ShowFx();
  Routine Unguard();
  Routine OkRoutine();
  Outlet<Button> btnOK{*this, "btnOK"};
  Outlet<Label> infoLabel{*this, "infoLabel"};
  Outlet<Node> fx{*this, "fx"};
};

class MessageItemTextController : public EasySmallController<MessageItemTextView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Messager_ItemText";
  static MessageItemTextController& Get();
  Ref<MessageItemTextView> CreateView() override { return {}; }
  void Show(const std::string& content, Callback<> actionOK = {});
  void CloseWindow();

 private:
  Ref<MessageItemTextView> view_;
};
