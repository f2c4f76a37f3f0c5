/*
 * Shows a chapter's story as typed text and closes the panel on a tap or by itself. The controller
 * loads the panel, hands it the season and chapter, and calls Init, which looks up the story and
 * starts the typing after a short wait. The typewriter's end leads to FinishDesc, whose typeDone
 * and timeDoneTime decide what later taps do.
 */
#include "stages/story/ChapterDesc.h"

#include "config/XmlSysConfig.h"
#include "engine/scene/Clock.h"
#include "model/StageRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/UIManager.h"

namespace {
constexpr int32_t kSeasonKey = 100;
}  // namespace

void ChapterDescView::InitView() {
  mask->OnClick({this, &ChapterDescView::OnClickBackground});
  if (Node* close = node().FindDeep("closeButton"))
    if (Button* b = close->GetComponent<Button>()) b->OnClick({this, &ChapterDescView::OnClickCloseWindonw});
}

void ChapterDescView::Init() {
  // Season 2, chapter 3 gives 203. Keys stay distinct while chapter numbers are below 100; an
  // unchanged key leaves the text alone.
  const int32_t key = chapterId + seasionId * kSeasonKey;
  if (key == csId) return;
  csId = key;
  typeWriter->onFinished.Clear();
  hasStory = false;
  for (const auto& row : XmlSysConfig::SectionDefine()) {
    if (!row || row->chapterId != seasionId || row->sectionId != chapterId) continue;
    hasStory = true;
    label_name->SetText(row->name);
    label_desc->SetText(row->description);
    label_desc->node().SetActive(false);
    StartRoutine(ShowTextLater(Ref<ChapterDescView>(this)));
    break;
  }
}

Routine ChapterDescView::ShowTextLater(Ref<ChapterDescView> self) {
  co_await Seconds(kShowAfter);
  if (!self) co_return;
  self->label_desc->node().SetActive(true);
  self->typeWriter->onFinished.Add(Callback<>(self.get(), [self] {
    if (self) self->FinishDesc();
  }));
}

// A chapter without a story never types: a tap closes it.
void ChapterDescView::OnClickBackground() {
  if (!hasStory) {
    CloseWindow();
    return;
  }
  if (typeDone) {
    // The pause keeps a tap meant to hurry the text from closing the panel as well.
    if (Time::unscaledTime() - timeDoneTime > kCloseAfter) CloseWindow();
    return;
  }
  if (!speedDone && !typeWriter->finished()) {
    typeWriter->Finish();
    speedDone = true;
  }
}

void ChapterDescView::OnClickCloseWindonw() {
  if (!typeDone && !typeWriter->finished()) typeWriter->Finish();
}

void ChapterDescView::FinishDesc() {
  // With an action set, the panel closes by itself after kCloseAfter and moves the guide on;
  // otherwise it waits for a tap.
  if (action) StartRoutine(CloseLater(Ref<ChapterDescView>(this)));
  typeDone = true;
  timeDoneTime = Time::unscaledTime();
}

Routine ChapterDescView::CloseLater(Ref<ChapterDescView> self) {
  co_await Seconds(kCloseAfter);
  if (!self) co_return;
  self->DelayExecute();
  self->CloseWindow();
}

void ChapterDescView::DelayExecute() {
  if (StageGuide::OverlayExists()) StageGuide::ExecuteNext();
}

ChapterDescController& ChapterDescController::Get() {
  static ChapterDescController c;
  return c;
}

void ChapterDescController::Show(int32_t seasonId, int32_t chapterId, std::function<void()> action) {
  // The previous panel goes first, so two stories never overlap.
  if (goView) DestroyImmediate(Ref<Node>(&goView->node()));
  goView = {};
  UIManager* m = UIManager::instance();
  if (!m) return;
  m->StartRoutine(UIManager::ShowRemotePanel(kTemplate, [this, seasonId, chapterId, action](Ref<Node> go) {
    ChapterDescView* v = go ? go->GetComponent<ChapterDescView>() : nullptr;
    if (!v) {
      if (go) DestroyImmediate(go);
      return;
    }
    goView = Ref<ChapterDescView>(v);
    v->InitView();
    v->InitData();
    ShowWindow();
    // These must be set before Init, which builds its key from them.
    v->seasionId = seasonId;
    v->chapterId = chapterId;
    v->action = action;
    v->Init();
  }));
}
