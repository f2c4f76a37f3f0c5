/*
 * Wires the buttons of a few small screens as each view is initialised. Most buttons lead back,
 * while one requests the player's progress and stores the reply in the shared user data.
 */
#include "stages/seasons/GameModel.h"

#include "api/ReqCareer.h"
#include "core/UserInstance.h"
#include "model/ActivityRecords.h"
#include "model/StageRecords.h"
#include "ui/UIManager.h"

void GameModelView::InitView() {
  fairyland->SetInteractable(false);
  chaotic->SetInteractable(false);
  returnButton->OnClick(BackHandler());
  transcriptButton->OnClick({this, &GameModelView::OnClickTranscript});
}

// The progress is fetched and kept; nothing opens from here.
void GameModelView::OnClickTranscript() {
  ReqCareer().FindChapterCareer(Callback<Ptr<PlayerCareer>, std::vector<Ptr<GateTry>>>(
      this, [](Ptr<PlayerCareer> career, std::vector<Ptr<GateTry>> tries) {
        // A reply without a career keeps the stored one. The tries are stored separately: they
        // replace the daily info's list, and are dropped when there is no daily info.
        if (career) UserInstance::instance().SetPlayerCareer(career);
        if (auto daily = UserInstance::instance().GetDailyInfo()) daily->careerTry = std::move(tries);
      }));
}

void TranscriptView::InitView() {
  if (Node* back = node().FindDeep("returnButton"))
    if (Button* b = back->GetComponent<Button>())
      b->OnClick(Callback<>(this, [] { UIManager::NextMoudle(MakePtr<GameModelController>()); }));
}

void SpriteRoadView::InitView() {
  // Only the depth changes; the x and y set by the template are kept.
  const Vec3 p = node().localPosition();
  node().SetLocalPosition({p.x, p.y, kDepthZ});
  for (Button* b : {middle.get(), closeButton.get(), middleButton.get()}) b->OnClick(BackHandler());
}

void TranscriptDescription::InitView() {
  if (Node* back = node().FindDeep("returnButton"))
    if (Button* b = back->GetComponent<Button>()) b->OnClick(BackHandler());
}
