/*
 * Runs one cycle per refresh: ask the server for the row states, wait for them, pair them with the
 * festival definitions of the login snapshot and rebuild the grid. The reply callback and the
 * waiting routine meet in `status` and `isQuery`, so the flag has to be lowered before a request
 * goes out. The first cycle starts from the picture callback, not from InitView itself. A claim
 * that brings awards ends in a message whose callback starts the cycle again.
 */
#include "activities/festival/SignIn.h"

#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqActivity.h"
#include "config/WebPictures.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageItem.h"

namespace {

Ptr<ActivityControl> FestivalActivity() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const Ptr<ActivityControl>& a : extra->activityList)
    if (a && a->id == SignInView::kFestivalActivity) return a;
  return nullptr;
}

}  // namespace

std::vector<Ptr<AwardPack>> SignInView::RowPacks(const std::vector<Ptr<AwardConfig>>& configs,
                                                 const std::vector<int32_t>& states) {
  std::vector<Ptr<AwardPack>> packs;
  for (const Ptr<AwardConfig>& c : configs) {
    if (!c || c->type != AwardConfig::TYPE_节日活动) continue;
    // The number of packs made so far is also the index of the next state, so definitions of other
    // types use up no state. With definitions [other, A, B] and states [5, 6, 7], A takes 5, B
    // takes 6 and the 7 is left over.
    if (packs.size() >= states.size()) break;
    auto p = MakePtr<AwardPack>();
    p->id = c->subType;
    p->status = states[packs.size()];
    // A pack whose text cannot be read stays in the list without awards; dropping it would hand
    // its state to the next definition.
    if (auto awards = GoodsAttribute::stringToAwardList(c->lootInfo))
      p->awards = std::move(*awards);
    else
      EngineLog::Warn("festival award " + std::to_string(c->subType) + " has an unreadable award text");
    packs.push_back(std::move(p));
  }
  return packs;
}

bool SignInView::Shown(int32_t state) {
  return state == Award::CANNOT_GET || state == Award::CAN_GET || state == Award::ALEADY_GET;
}

void SignInView::InitView() {
  instance = Ref<SignInView>(this);
  closeButton->OnClick(BackHandler());
  AwardItem->SetActive(false);
  Ptr<ActivityControl> festival = FestivalActivity();
  if (!festival) {
    EngineLog::Warn("the festival sign-in opened without its activity");
    return;
  }
  // The download may end after the window is gone, so the callback checks a Ref before it touches
  // the view.
  Ref<SignInView> self(this);
  DbUtil::LoadWebTexture(festival->description, [self](Ptr<Texture> picture) {
    if (self) self->OnPicture(std::move(picture));
  });
}

void SignInView::OnPicture(Ptr<Texture> picture) {
  // Without a picture the background stays as it is, and the rows are still asked for.
  if (picture) bg->SetTexture(std::move(picture));
  RequestRows();
}

void SignInView::RequestRows() {
  isQuery = false;
  ReqActivity().QueryFestivalAward({this, [this](std::vector<Ptr<AwardPack>> packs) {
                                      // Each reply replaces the states, so that a short one cannot leave states
                                      // behind for the next to be read against.
                                      status.clear();
                                      // A null pack still takes its place, as -1, because RowPacks
                                      // pairs states by position.
                                      for (const Ptr<AwardPack>& p : packs) status.push_back(p ? p->status : -1);
                                      isQuery = true;
                                    }});
  StartRoutine(WaitForStates());
}

Routine SignInView::WaitForStates() {
  while (!isQuery) co_await NextFrame();
  ShowRows();
}

void SignInView::ShowRows() {
  if (status.empty()) return;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  std::vector<Ptr<AwardPack>> packs;
  if (extra && extra->fullActivityInfo) packs = RowPacks(extra->fullActivityInfo->list, status);
  status.clear();
  awardGetList.clear();
  CenterLists::Clear(*AwardGrid, &*AwardItem);
  for (const Ptr<AwardPack>& p : packs) {
    // Hidden states are dropped only here, after the pairing; sooner, the later rows would shift
    // to wrong states.
    if (!Shown(p->status)) continue;
    Ref<Node> row = CenterLists::Add(*AwardGrid, *AwardItem);
    row->name = "festival" + std::to_string(p->id);
    if (ActivityItem* item = row->GetComponent<ActivityItem>())
      item->InitItem(std::to_string(p->id), kCanGet, kCannotGet, p,
                     [this](int subType) { OnClickSignInGetAward(subType); });
    awardGetList.push_back(p);
  }
  CenterLists::Reposition(*AwardGrid);
}

void SignInView::OnClickSignInGetAward(int32_t subType) {
  ReqActivity().GetAward({this,
                          [this](std::vector<Ptr<Award>> awards) {
                            // Without awards there is no message, and so no new request for the
                            // rows.
                            if (awards.empty()) return;
                            MessageItemController::Get().Show(ToAwardItems(awards), {this, [this] { RequestRows(); }});
                          }},
                         subType);
}
