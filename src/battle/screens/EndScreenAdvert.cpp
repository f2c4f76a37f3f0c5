/*
 * Reveals an advert offer with the picture and amount of the first award configured for the given
 * advert type. All checks on the battle, the player and the configuration come before the first
 * widget change, so a refused offer leaves the widgets as the caller set them.
 */
#include "battle/screens/EndScreenAdvert.h"

#include "battle/engine/BattleInstance.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/widgets/Label.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/RemoteTexture.h"

void EndScreenAdvert::Show(int32_t adType, Node* adPlay, Node* icon, Label* rewardNum) {
  if (!BattleInstance::IsPlayAD() || !UserInstance::HasInstance()) return;
  auto extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->isOpenAd) return;
  Ptr<AdAwardConf> row;
  // The loop runs to the end, so of two rows with the same type the later one wins.
  for (const auto& r : XmlSysConfig::AdAwardConfs())
    if (r && r->type == adType) row = r;
  if (!row) return;
  auto list = GoodsAttribute::stringToAwardList(row->awards);
  if (!list || list->empty() || !list->front()) return;
  const Award& first = *list->front();
  if (adPlay) adPlay->SetActive(true);
  if (icon)
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater("bundle/Icos/Props/" +
                                                              ChapterHelper::AwardToImg(first, false));
  if (rewardNum) rewardNum->SetText("+" + ChapterHelper::GetStringContentByNum(first.num));
}
