// Horn messages: lines sent with a loudspeaker that scroll across a banner at the top of every screen. Each pushed
// message joins the session's queue; a routine started once a login plays the queue through one banner, message
// after message. The bag's loudspeaker opens the horn input that sends one.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/EasySmall.h"

class TalkMessage;
class UserSpeakView;

namespace UserSpeakRules {
inline constexpr float kMaxWidth = 1000, kDuration = 8;
inline constexpr float kStartX = 185, kEndX = -244;
// Seconds a message of this width scrolls: 8 up to 1000 units, else the width divided by 100, in whole seconds.
float ScrollSeconds(float width);
}  // namespace UserSpeakRules

class UserSpeakController : public EasySmallController<UserSpeakView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_UserSpeak";
  static UserSpeakController& Get();
  // The banner runs over every screen.
  bool ClosesWithItsScreen() const override { return false; }

  // Queues a pushed horn message; one without text is dropped.
  void InitUserSpeakData(const TalkMessage& tm);
  // The queue's first pair [sender, text], removed; none when the queue is empty.
  static std::optional<std::vector<std::string>> GetUserSpeakContent();
  // Forever: waits out a loading screen, and starts the banner when messages wait and none plays.
  static Routine RollUserSpeak();
  static Routine Play();
  static Routine Play(std::vector<std::string> con);
  Ref<UserSpeakView> CreateView() override;
  bool Playing() const { return bool(goView); }
};

class UserSpeakView : public EasySmallView {
 public:
  void PlayUserBoradCast(std::function<void()> callback);
  void Init(const std::vector<std::string>& con, std::function<void()> callback);
  void PlayFinish();
  const Label* ContentLabel() const { return content.get(); }
  // The banner's places, about the design screen's middle: under the top bar (where it stands while no window's
  // ribbon is there), over the top bar's amounts, clear of the notice at its left.
  static constexpr Vec2 kUnderTheBar{0, 196}, kOverTheBar{140, 241};
  // Moves the banner to the first of its places that no window's title on the screen reaches into (but for a few
  // units of its letters' rim), else just under the title. Looked at again while the banner plays.
  void PickBand();

 private:
  static Routine KeepBand(Ref<UserSpeakView> self);
  void PlayPair(const std::vector<std::string>& pair, std::function<void()> callback, bool fromQueue);
  Outlet<Label> label_name{*this, "label_name"}, content{*this, "content"};
  Outlet<Node> banner{*this, "banner"};
  bool keepingBand_ = false;
};

// The bag's horn input: the text, a colour and the send button.
class UserSpeakInputView : public EasySmallView {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_UserSpeakInput";
  int _colorIndex = 0;
  std::string _content;

  using EasySmallView::InitView;
  void InitView(std::function<void()> back);
  void OnClickSend();
  void Close();

 private:
  std::function<void()> _back;
  Outlet<Button> sendBtn{*this, "sendBtn"}, closeBtn{*this, "closeBtn"}, mask{*this, "hornWindow/shade"};
  Outlet<TextInput> input{*this, "input"};
  Outlet<Node> colourRow{*this, "colourRow"};
};
