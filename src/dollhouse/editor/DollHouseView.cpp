#include "dollhouse/editor/DollHouseView.h"

#include "engine/scene/Clock.h"
#include "ui/StaticModel.h"

namespace {

Ref<DollHouseView>& Shown() {
  static Ref<DollHouseView> v;
  return v;
}

// A random index of [from, to) other than `not_` (when the range holds another).
int OtherIn(int from, int to, int not_) {
  if (to - from < 2) return from;
  if (not_ < from || not_ >= to) return Random::Range(from, to);
  const int i = Random::Range(from, to - 1);
  return i >= not_ ? i + 1 : i;
}

}  // namespace

void DollHouseController::DoShow(BaseController* subMoudle, const std::any& obj) {
  StaticModelController::HideStaticMoudle();
  isBack = true;
  EasyBaseController::DoShow(subMoudle, obj);
  if (DollHouseView* v = view.get()) v->BackFromSubModlue();
}

DollHouseView* DollHouseView::Instance() { return Shown().get(); }

void DollHouseView::Awake() { Shown() = Ref<DollHouseView>(this); }

void DollHouseView::OnDestroy() {
  if (Shown().get() == this) Shown() = {};
}

std::string DollHouseView::GetPevraRandPose(bool standing) {
  const int i = standing ? OtherIn(0, kFirstSit, randomId) : OtherIn(kFirstSit, kFirstLie, randomId);
  randomId = i;
  return std::string(kPoses[i]);
}

std::string DollHouseView::GetPevraRandLiePos(std::string_view name) {
  int current = -1;
  for (int i = kFirstLie; i < static_cast<int>(kPoses.size()); ++i)
    if (kPoses[i] == name) current = i;
  const int i = OtherIn(kFirstLie, static_cast<int>(kPoses.size()), current);
  randomId = i;
  return std::string(kPoses[i]);
}

void DollHouseView::GetIndex(std::string_view name) {
  for (int i = 0; i < static_cast<int>(kPoses.size()); ++i)
    if (kPoses[i] == name) randomId = i;
}

std::string DollHouseView::NextPoseAfter(std::string_view clip) {
  if (clip == "stand") {
    randomId = 0;
    return GetPevraRandPose(true);
  }
  if (clip == "sit") {
    randomId = kFirstSit;
    return GetPevraRandPose(false);
  }
  GetIndex(clip);
  if (clip.starts_with("stand")) return GetPevraRandPose(true);
  if (clip.starts_with("lie")) return GetPevraRandLiePos(clip);
  return GetPevraRandPose(false);
}
