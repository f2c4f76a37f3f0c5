/*
 * Splits the activity's description into picture entries once, at opening, and then steps through
 * them with `index`. Each step asks for the next picture and takes over the feature key of the
 * same entry; a step past the last entry closes the window. The first step is made by InitView,
 * later ones by the next button.
 */
#include "activities/gift/Promotion.h"

#include <utility>

#include "config/WebPictures.h"
#include "core/Formats.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "hall/MainGame.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "ui/GotoHelper.h"

// Empty entries are kept: "a,,b" gives "a", "" and "b", and an empty description gives one empty
// entry. The list is therefore empty only if the activity was not found.
std::vector<std::string> PromotionView::Entries(const std::string& description) {
  std::vector<std::string> out;
  size_t at = 0;
  while (true) {
    const size_t comma = description.find(',', at);
    out.push_back(description.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

// Only the part between the first and second "#" counts: "a.png#SHOP#x" names "SHOP".
std::string PromotionView::TargetOf(const std::string& entry) {
  if (entry.find('#') == std::string::npos) return {};
  const std::vector<std::string> parts = Text::Split(entry, '#');
  return parts.size() >= 2 ? parts[1] : std::string();
}

void PromotionView::InitView() {
  instance = Ref<PromotionView>(this);
  nextButton->OnClick({this, &PromotionView::ShowNext});
  tickButton->OnClick({this, &PromotionView::DontShowToday});
  closeButton->OnClick({this, &PromotionView::GotoActivity});
  goButton->OnClick({this, &PromotionView::GotoPromotion});
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra)
    for (const Ptr<ActivityControl>& a : extra->activityList)
      if (a && a->id == kPromotionActivity) {
        netTexUrl = Entries(a->description);
        break;
      }
  if (netTexUrl.empty()) EngineLog::Warn("the promotion opened without its activity");
  // With no entries this first step closes the window at once.
  ShowNext();
}

void PromotionView::ShowNext() {
  if (index < int(netTexUrl.size())) {
    const std::string& entry = netTexUrl[size_t(index)];
    Ref<PromotionView> self(this);
    // The whole entry is the picture's address; what follows its "#" never reaches the picture's host.
    DbUtil::LoadWebTexture(entry, [self](Ptr<Texture> picture) {
      if (self) self->OnPicture(std::move(picture));
    });
    // Set without waiting for the download, so the go button already follows the new entry while
    // the former picture is still up.
    currentTargetModule = TargetOf(entry);
  } else {
    ClickBack();
  }
  ++index;
}

void PromotionView::OnPicture(Ptr<Texture> picture) {
  bg->SetTexture(std::move(picture));
  // Rewinding first makes the scale animation play again for every picture.
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
}

void PromotionView::DontShowToday() {
  checkGo->SetActive(!checkGo->activeSelf());
  // Read after the toggle: ticking stores today's date, unticking overwrites it.
  Settings::SetString(PROMOTION_KEY, checkGo->activeSelf() ? GameTool::GetLocalTodayString() : std::string());
}

void PromotionView::GotoPromotion() {
  if (currentTargetModule.empty()) return;
  UIMainGameView* hall = UIMainGameView::Instance();
  if (!hall) return;
  if (MainPageNavigator* nav = hall->node().GetComponent<MainPageNavigator>())
    nav->GotoModuleString(currentTargetModule);
}

void PromotionView::GotoActivity() { ClickBack(); }
