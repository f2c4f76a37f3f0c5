// The dialog: the one modal message box of the game, reached through `MessageController::Get()`. It drives at
// most one open `MessagerView`; a request either opens a new dialog or fills the open one, and a priority level
// decides whether it may replace what is shown (a refused request is dropped, never queued).
//
//   MessageController::Get().Show("背包已满");
//   MessageController::Get().Show("提示", "确定出售？", {this, &PropsView::Sell}, {});
//   MessageController::Get().ShowPro("连接服务器错误，是否重试", retry, quit, 8)
//
// A follow-up that opens another dialog from a confirm action goes through `PopUpLater`, so that it runs after
// this dialog has closed.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class Award;

// One award of a list: its kind (8 a role, else an item), id and count.
struct AwardItem {
  int type = 0;
  int itemId = 0;
  int64_t count = 0;
};

// The awards as a list shows them, in their order; an absent award is left out.
std::vector<AwardItem> ToAwardItems(const std::vector<Ptr<Award>>& awards);

// How an award looks: the quality (0 for none) and the icon's sprite, empty when the award has no definition.
struct AwardLook {
  int quality = 0;
  std::string icon;
};

// The item and role rules answer this; until they do every award shows quality 0 and no picture.
namespace AwardLooks {
inline std::function<std::optional<AwardLook>(const AwardItem&)> lookup;
AwardLook Of(const AwardItem& award);
}  // namespace AwardLooks

class MessagerView : public EasySmallView {
 public:
  static constexpr float kGuardSeconds = 0.5f;
  static constexpr float kZ = -2500;
  static constexpr int kAdSweepType = 8;
  static constexpr float kCellScale = 0.62f;

  MessagerView() { effect = AppearEffect{AppearType::SHRINK, 0.25f, 1.1f, true}; }

  int level = 0;
  bool MessageEnabled = true;
  bool btnEnabled = true;
  Callback<> actionOK, actionCancel, AfterDestroy;

  void Show(const std::string& title, const std::string& content, Callback<> ok, Callback<> cancel, int level);
  // An action that, when run, makes `baseAction` run after this dialog has closed.
  Callback<> PopUpLater(Callback<> baseAction);

  void ClickOK();
  void ClickNot();
  void ClickCancel();
  void ClickSweep();
  void ClickOut();
  void DoClickDelay();
  void DoDestory();

  Button& knowButton() { return *btnKnow; }

 private:
  friend class MessageController;
  enum class Form { OneButton, TwoButton };
  static constexpr int kOverGuideDepth = 950;  // above the guide's overlay
  int ownDepth_ = -1;                          // the template's panel depth, once read

  void Awake() override;
  // Prepares the view for a new form: opens it and puts back everything that a form may change.
  void Prepare();
  void SetTexts(const std::string& title, const std::string& content);
  void SetButtons(Form form);
  void SetCaptions(const std::string& ok, const std::string& cancel);
  void FillAwards(const std::vector<AwardItem>& list);
  bool Guard();
  Routine Unguard();
  void RunAndClose(Callback<> action);

  Outlet<Label> lbTitle{*this, "lbTitle"}, lbcontent{*this, "lbcontent"}, label_left{*this, "label_left"},
      label_right{*this, "label_right"};
  Outlet<Button> btnOK{*this, "btnOK"}, btnKnow{*this, "btnKnow"}, btnCancel{*this, "btnCancel"},
      btnSweep{*this, "btnSweep"}, backdrop{*this, "Mask"};
  Outlet<Node> defaultPrompt{*this, "defaultPrompt"}, goItem{*this, "goItem"}, grid{*this, "grid"},
      ribbon{*this, "ribbon"};
  std::string okCaption_, cancelCaption_;
  Vec3 gridHome_;
};

class MessageController {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Messager";
  static constexpr int kLevelPro = 10;
  static constexpr const char* kDefaultTitle = "提示";

  static MessageController& Get();

  // The view to fill: the open one, or a new one; none without a UI manager.
  MessagerView* view();
  // The open dialog goes over the guide's overlay, which takes every tap below it: for a question that the player
  // must answer whatever the guide shows (the lost connection's). The next dialog is back at its own depth.
  void RaiseOverGuide();

  void Show();
  void Show(const std::string& content, Callback<> actionOK = {});
  void Show(const std::string& title, const std::string& content, Callback<> actionOK);
  void ShowPro(const std::string& content, Callback<> actionOK);
  void Show(const std::string& title, const std::vector<AwardItem>& list, Callback<> actionOK = {});
  void Show(const std::string& title, const std::string& content, Callback<> actionOK, Callback<> actionCancel);
  void Show(const std::string& title, const std::string& content, const std::string& strLabel1,
            const std::string& strLabel2, Callback<> actionOk, Callback<> actionCancel);
  void ShowPro(const std::string& title, const std::string& content, Callback<> actionOK, Callback<> actionCancel,
               int level);
  void ShowPro(const std::string& title, const std::string& content, Callback<> actionOK, Callback<> actionCancel,
               const std::string& strOK, const std::string& strCancel, int level);
  void ShowADSweep(const std::string& title, const std::string& content, Callback<> actionOK, Callback<> actionCancel,
                   bool isADSweep);
  // Not enough diamonds: the offer to recharge, or only a toast where recharging is not offered.
  void ShowChargeDialog(const std::string& text, int panelType, const std::string& okLabel,
                        const std::string& errorLabel);

  // Whether the open dialog has `actionOK` as its confirm action: false for a request that a higher level
  // refused, and once a later request has filled the dialog with its own.
  bool Showing(const Callback<>& actionOK) const;
  bool IsOpen() const { return view_ && view_->MessageEnabled; }
  // The open dialog, or none; unlike `view()` it never opens one.
  MessagerView* openView() const { return IsOpen() ? view_.get() : nullptr; }
  // Raised each time a dialog closes by its buttons or its owner, after its action ran (not when the scene takes
  // it away).
  Signal<MessagerView&> closed;

 private:
  bool SingleAllowed(MessagerView& v, int level) const;
  void ShowOne(const std::string& title, const std::string& content, Callback<> actionOK, int level);
  void ShowTwo(const std::string& title, const std::string& content, const std::string& ok, const std::string& cancel,
               Callback<> actionOK, Callback<> actionCancel, int level);
  Ref<MessagerView> view_;
};
