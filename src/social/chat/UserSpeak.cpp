#include "social/chat/UserSpeak.h"

#include <cmath>

#include "api/ReqPack.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Tween.h"
#include "model/SocialRecords.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {
constexpr float kLoadingWait = 2, kLook = 1, kFinishDelay = 0.1f;
constexpr int kHornColours = 4;
}  // namespace

float UserSpeakRules::ScrollSeconds(float width) { return width <= kMaxWidth ? kDuration : std::floor(width / 100); }

UserSpeakController& UserSpeakController::Get() {
  static UserSpeakController c;
  return c;
}

void UserSpeakController::InitUserSpeakData(const TalkMessage& tm) {
  if (tm.msg.empty()) return;
  UserInstance::instance().UserSpeakContent.push_back({tm.playerTalkInfo ? tm.playerTalkInfo->name : "", tm.msg});
}

std::optional<std::vector<std::string>> UserSpeakController::GetUserSpeakContent() {
  auto& q = UserInstance::instance().UserSpeakContent;
  if (q.empty()) return std::nullopt;
  std::vector<std::string> first = std::move(q.front());
  q.pop_front();
  return first;
}

Ref<UserSpeakView> UserSpeakController::CreateView() {
  if (!UIManager::getGameObject()) return {};
  return BuildView(kTemplate);
}

Routine UserSpeakController::RollUserSpeak() {
  for (;;) {
    if (UserInstance::instance().isLoading) co_await Seconds(kLoadingWait);
    UserSpeakController& c = Get();
    if (!UserInstance::instance().UserSpeakContent.empty() && !c.goView) {
      if (UIManager* m = UIManager::instance()) co_await m->StartRoutine(Play());
    }
    co_await Seconds(kLook);
  }
}

Routine UserSpeakController::Play() {
  if (Ref<UserSpeakView> v = Get().CreateView()) v->PlayUserBoradCast(nullptr);
  co_await NextFrame();
}

Routine UserSpeakController::Play(std::vector<std::string> con) {
  if (Ref<UserSpeakView> v = Get().CreateView()) v->Init(con, nullptr);
  co_await NextFrame();
}

void UserSpeakView::PlayUserBoradCast(std::function<void()> callback) {
  std::optional<std::vector<std::string>> pair = UserSpeakController::GetUserSpeakContent();
  if (!pair) return;
  PlayPair(*pair, std::move(callback), true);
}

void UserSpeakView::Init(const std::vector<std::string>& con, std::function<void()> callback) {
  PlayPair(con, std::move(callback), false);
}

void UserSpeakView::PlayPair(const std::vector<std::string>& pair, std::function<void()> callback, bool fromQueue) {
  label_name->SetText((pair.empty() ? std::string() : pair[0]) + " :");
  content->SetOverflow(LabelOverflow::ResizeFreely);
  content->SetText(pair.size() > 1 ? pair[1] : std::string());
  const float width = content->printedSize().x;
  Vec3 p = content->node().localPosition();
  content->node().SetLocalPosition({UserSpeakRules::kStartX, p.y, p.z});
  Tweens::LocalMoveTo(content->node(), {UserSpeakRules::kEndX - width, p.y, p.z}, UserSpeakRules::ScrollSeconds(width))
      .OnComplete({this, [this, callback, fromQueue] {
                     if (callback) callback();
                     if (fromQueue && !UserInstance::instance().UserSpeakContent.empty()) {
                       PlayUserBoradCast(callback);
                       return;
                     }
                     PlayFinish();
                   }});
}

void UserSpeakView::PlayFinish() { Destroy(node(), kFinishDelay); }

// ---- the bag's horn input ---------------------------------------------------------------------------------------

void UserSpeakInputView::InitView(std::function<void()> back) {
  _back = std::move(back);
  sendBtn->OnClick({this, &UserSpeakInputView::OnClickSend});
  closeBtn->OnClick({this, &UserSpeakInputView::Close});
  mask->OnClick({this, &UserSpeakInputView::Close});
  for (int i = 0; i < kHornColours && i < colourRow->childCount(); ++i)
    if (Button* b = colourRow->children()[size_t(i)]->GetComponent<Button>())
      b->OnClick({this, [this, i] {
                    _colorIndex = i;
                    for (int k = 0; k < colourRow->childCount(); ++k)
                      WidgetParts::SetActive(*colourRow->children()[size_t(k)], "ring", k == i);
                  }});
}

void UserSpeakInputView::OnClickSend() {
  _content = input->value();
  if (_content.empty()) {
    MsgToastController::Show("输入不能为空!");
    return;
  }
  ReqPack().Loudspeaker({this,
                         [this](bool ok) {
                           if (!ok) return;
                           if (_back) _back();
                           Destroy(node());
                         }},
                        _colorIndex, _content);
}

void UserSpeakInputView::Close() { Destroy(node()); }
