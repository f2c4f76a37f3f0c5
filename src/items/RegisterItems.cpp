#include "items/RegisterItems.h"

#include "core/GlobalManager.h"
#include "items/rules/AwardImages.h"
#include "model/ItemRecords.h"

void RegisterItems() {
  GlobalManager::openers.awardToImage = [](const Award& award) { return ChapterHelper::AwardToImg(award, false); };
}
