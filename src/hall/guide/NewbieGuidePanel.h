// The skip-guide panel: shown once per process, instead of the guide overlay, to a player who chose to skip the
// guide. Its button unlocks after a three-second count-down; closing it saves the guide as finished and gives a
// lone starting hero two companions in the line-up.
#pragma once
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class NewbieGuidePanelView;

class NewbieGuidePanelController : public EasyBaseController<NewbieGuidePanelView> {
 public:
  NewbieGuidePanelController()
      : EasyBaseController("NewbieGuidePanelController", {.noStaticTop = true}, MoudleType::window) {}
  std::string content;
  // Opens the panel as a window over the current screen.
  static void Show(const std::string& content);
};

class NewbieGuidePanelView : public EasyBaseView<NewbieGuidePanelController> {
 public:
  static constexpr const char* kKnow = "我知道了";
  static constexpr int32_t kFinishedBig = 40;
  Outlet<Label> contentLabel{*this, "contentLabel"}, timeLabel{*this, "timeLabel"};
  Outlet<Button> knowBtn{*this, "knowBtn"};
  int32_t totalSeconds = 3;

  // What the hall does when the line-up changed here; set by the hall.
  static inline std::function<void()> reloadHallTeam;

  void InitView() override;
  void clinkClose();
  // A lone hero 1 gets heroes 3 and 2 beside it; any other line-up stays. True when it changed.
  static bool FillDefaultLineUp(std::vector<int32_t>& rIds);

 private:
  static Routine CountDown(Ref<NewbieGuidePanelView> self);
  void Finish();
  bool open_ = false;
};
