/*
 * Runs the first-place panel from one server string: it is parsed, the name and likes are filled
 * in, and the hero is loaded into a separate 3D stage that a camera draws into the panel. The like
 * button stays inert until that string has been parsed. A like hides the panel behind the reward
 * message, and an event brings it back with its tweens. Loads and events can outlast the panel, so
 * its teardown unsubscribes and releases what it holds.
 */
#include "pvp/rank/NumberOne.h"

#include <cmath>

#include "api/ReqRank.h"
#include "api/ReqSuperPvp.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/TweenComponent.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "resources/RoleLoading.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/StageViews.h"

namespace NumberOneRules {

// "77,12,Ann,3,40" gives player 77, hero 12, suit "3" and likes "40"; fields after the fifth are
// ignored. A player id that does not parse becomes 0 and a hero id kDefaultHero, while `hero`
// keeps the text as written for the model name.
std::optional<FirstRank> Parse(const std::string& info) {
  const std::vector<std::string> f = Text::Split(info, ',');
  if (f.size() < 5) return std::nullopt;
  FirstRank first;
  first.playerId = Text::ParseInt64(f[0]).value_or(0);
  first.hero = f[1];
  first.heroId = Text::ParseInt(f[1]).value_or(kDefaultHero);
  first.name = f[2];
  first.suit = f[3];
  first.likes = f[4];
  return first;
}

std::string ModelName(const FirstRank& first) {
  std::string name = "M" + first.hero;
  // The suit is compared as text, so only exactly "0" means none: hero "12" gives "M12S3" with
  // suit "3" and "M12" with suit "0".
  if (first.suit != "0") name += "S" + first.suit;
  return name;
}

float NarrowFieldOfView(float width, float height) {
  constexpr float kWide = 1.7777778f, kBase = 21, kPerRatio = 11.25f;
  const float ratio = height > 0 ? width / height : kWide;
  return kBase + std::fabs((kWide - ratio) * kPerRatio);
}

}  // namespace NumberOneRules

namespace {

std::vector<AwardItem> LikeAwards(const std::vector<Ptr<Award>>& list) {
  std::vector<AwardItem> out;
  for (const Ptr<Award>& a : list)
    if (a) out.push_back({a->type, a->itemId, a->num});
  return out;
}

// Without daily info the player counts as not having liked yet, so the button offers the like.
bool LikedToday() {
  Ptr<DailyInfo> daily = UserInstance::instance().GetDailyInfo();
  return daily && daily->hasSupport != 0;
}

}  // namespace

NumberOneController& NumberOneController::Get() {
  static NumberOneController controller;
  return controller;
}

void NumberOneController::ShowNumberOnePanel() {
  // The view arrives through a callback; it is initialised before the window is shown, and a null
  // view opens nothing.
  CreateViewAysc(kTemplate, [this](Ref<NumerOneView> v) {
    if (!v) return;
    v->InitView();
    ShowWindow();
  });
}

// ---- the panel --------------------------------------------------------------------------------------------------

void NumerOneView::InitView() {
  closeBtn->OnClick({this, &NumerOneView::Close});
  mask->OnClick({this, &NumerOneView::Close});
  btn->OnClick({this, &NumerOneView::OnClickBtn});
  tweenGo->SetActive(false);
  std::string error;
  // A missing stage costs only the 3D hero: the query below still goes out and fills in the name
  // and likes, while LoadModel stops at the unset `pos_`.
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    pos_ = Ref<Node>(stage->FindDeep("pos"));
    roleCamera_ = StageViews::DrawInto(roleView.get(), stage.get(), "roleCamera");
  } else {
    Log::w("first rank: no stage: " + error);
  }
  if (roleCamera_ && GameTool::getDeviceModel() == GameTool::DeviceModel::Default) {
    const Vec2 screen = GameTool::ScreenSize();
    roleCamera_->fieldOfView = NumberOneRules::NarrowFieldOfView(screen.x, screen.y);
  }
  ReqRank().QueryFirstRank({this, &NumerOneView::GetFirst});
}

void NumerOneView::OnDestroy() {
  // The panel may close between the like and the event that ends it, so the listener is removed
  // here as well as in ShowClickLikeTween.
  GlobalManager::eventController().PushShowHenshinModelEvent.Remove(this, &NumerOneView::ShowClickLikeTween);
  for (AssetHandle& h : handles_)
    if (h.IsValid()) h.Release();
  handles_.clear();
  // The stage was instantiated without a parent, so it does not go down with the panel's own
  // nodes.
  if (stage_) Destroy(stage_);
}

void NumerOneView::GetFirst(std::string info) {
  const std::optional<NumberOneRules::FirstRank> first = NumberOneRules::Parse(info);
  // Leaving here keeps `buttonSet_` false, so OnClickBtn ignores taps and no like is sent for an
  // unknown player.
  if (!first) {
    Log::w("first rank: not five fields: " + info);
    return;
  }
  playerId = first->playerId;
  NameLabel->SetText(first->name);
  StartRoutine(LoadModel(Ref<NumerOneView>(this), NumberOneRules::ModelName(*first), first->heroId));
  buttonSet_ = true;
  liked_ = LikedToday();
  // The count appears only to a player who has already liked today; for others the button carries
  // the word for liking.
  NumLabel->SetText(liked_ ? first->likes : NumberOneRules::kLike);
}

// Static, with the panel passed as a Ref, because the panel can be destroyed during a wait;
// members are reached through `self` only after it has been tested.
Routine NumerOneView::LoadModel(Ref<NumerOneView> self, std::string modelName, int32_t heroId) {
  GameTool::Loaded model;
  co_await GameTool::LoadCharaterAsyncByPathNoCache(RemoteAddressableManager::ResType::BIGSHOW, heroId, modelName,
                                                    GameTool::KeepIn(model), NumberOneRules::kDefaultModel);
  if (!self || !self->pos_) co_return;
  if (!model) {
    Log::w("first rank: no model " + modelName);
    co_return;
  }
  DestroyChildrenNow(&*self->pos_);
  Ref<Node> copy = GameTool::Spawn(model, self->pos_.get());
  if (!copy) co_return;
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  // Hidden until the idle animator has loaded, so the hero is not seen in its unanimated pose. A
  // model without an Animator has nothing to wait for and is shown at once.
  copy->SetActive(false);
  Ref<Animator> anim(copy->GetComponent<Animator>());
  if (!anim) {
    copy->SetActive(true);
    co_return;
  }
  co_await GameTool::LoadRemoteAnimator(
      heroId, GameTool::AnimatorType::IDLE, anim,
      [copy](GameTool::Loaded) {
        if (copy) copy->SetActive(true);
      },
      [self](const AssetHandle& h) {
        // A handle that arrives after the panel has gone would miss the release in OnDestroy, so
        // it is released on the spot.
        if (self)
          self->handles_.push_back(h);
        else
          h.Release();
      });
}

// Until the first place has arrived the button keeps the template's form and asks nothing.
void NumerOneView::OnClickBtn() {
  if (!buttonSet_) return;
  if (liked_)
    ClickTips();
  else
    OnClickLike();
}

void NumerOneView::OnClickLike() { ReqSuperPvp().SupportFirstRank({this, &NumerOneView::CallBackSupport}, playerId); }

void NumerOneView::ClickTips() { MessageController::Get().Show(NumberOneRules::kOnceADay); }

void NumerOneView::CallBackSupport(std::vector<Ptr<Award>> awards, int32_t times) {
  // The panel makes way for the reward message and stays hidden until PushShowHenshinModelEvent
  // fires. `liked_` is set here and not read again from the daily info, so the next tap gets the
  // once-a-day notice.
  panel->SetActive(false);
  MessageItemController::Get().Show(LikeAwards(awards));
  NumLabel->SetText(std::to_string(times));
  GlobalManager::eventController().PushShowHenshinModelEvent.Add(this, &NumerOneView::ShowClickLikeTween);
  liked_ = true;
}

void NumerOneView::ShowClickLikeTween() {
  panel->SetActive(true);
  // Listens for one event only: without the removal, later events of this kind would show the
  // panel and replay the tweens.
  GlobalManager::eventController().PushShowHenshinModelEvent.Remove(this, &NumerOneView::ShowClickLikeTween);
  tweenGo->SetActive(true);
  for (const auto& c : tweenGo->components())
    if (auto* t = dynamic_cast<TweenComponent*>(c.get())) {
      // Rewound first, so that the tween plays from its start even if it has run before.
      t->ResetToBeginning();
      t->PlayForward();
    }
}

void NumerOneView::Close() { CloseWindow(); }
