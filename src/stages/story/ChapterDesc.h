// The chapter's story: a pop-up with the chapter's name and a text that types itself out. A tap shows the whole
// text at once; a tap more than a second after the end closes the pop-up.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class ChapterDescView : public EasySmallView {
 public:
  static constexpr float kShowAfter = 0.5f, kCloseAfter = 1;
  int32_t seasionId = 0, chapterId = 0;
  std::function<void()> action;
  int32_t csId = -1;
  bool typeDone = false, speedDone = false;
  float timeDoneTime = -1;
  // The chapter has a story to type: without one the first tap closes the pop-up.
  bool hasStory = false;

  void Init();
  void OnClickBackground();
  void OnClickCloseWindonw();
  void FinishDesc();
  void DelayExecute();
  void InitView() override;

 private:
  static Routine ShowTextLater(Ref<ChapterDescView> self);
  static Routine CloseLater(Ref<ChapterDescView> self);
  Outlet<Button> mask{*this, "mask"};
  Outlet<Label> label_name{*this, "label_name"}, label_desc{*this, "label_desc"};
  Outlet<Typewriter> typeWriter{*this, "label_desc"};
};

class ChapterDescController : public EasySmallController<ChapterDescView> {
 public:
  static constexpr const char* kTemplate = "Transcript/Prefab_ChapterDesc";
  static ChapterDescController& Get();
  void Show(int32_t seasonId, int32_t chapterId, std::function<void()> action);
  Ref<ChapterDescView> CreateView() override { return {}; }
};
