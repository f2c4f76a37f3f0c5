/*
 * Routes shortcuts from many screens to the features behind them through the `openers` callbacks,
 * testing each one before the call because it may be unset. The hub is the one object created
 * here.
 */
#include "core/GlobalManager.h"

#include <memory>

#include "core/EventController.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"

namespace GlobalManager {

EventController& eventController() {
  static EventController* hub = new EventController();  // lives to the end of the process, as its users do
  return *hub;
}

void GoToCharget() {
  if (openers.openCharge) openers.openCharge(kChargePanel);
}

void GoToBuyDiamond() {
  if (openers.showChargeDialog)
    openers.showChargeDialog("你的钻石不足，去充点小钱吧?", kChargePanel, "确定", "钻石不足");
}

void GoToDollHouse(std::vector<Ptr<DollHouse>> list, std::vector<Ptr<PlayerRoleGarment>> playerRoleGarment,
                   Ptr<PlayerFriendInfo> friend_, bool isMyself) {
  auto user = UserInstance::UserData();
  if (openers.openLevel) {
    const auto level = openers.openLevel("dollhouse");
    // Without user data a house that has an opening level stays closed.
    if (level && (!user || user->level < *level)) {
      if (openers.toast) openers.toast("未达到开放等级");
      return;
    }
  }
  if (list.empty() || !list.front()) return;
  DollHouseVisit visit;
  visit.isMyself = isMyself;
  visit.playerId = isMyself ? (user ? user->playerId : 0) : (friend_ ? friend_->playerId : 0);
  visit.dollhouseList = std::move(list);
  visit.playerRoleGarment = std::move(playerRoleGarment);
  visit.friend_ = std::move(friend_);
  // The name is built from `visit` because `list` has already been moved from. A first house with
  // addressId 3 leads to the scene "DollHouse3".
  const std::string scene = "DollHouse" + std::to_string(visit.dollhouseList.front()->addressId);
  constexpr float kSubMid = 0.3f;
  if (openers.enterDollHouse) openers.enterDollHouse(scene, kSubMid, std::move(visit));
}

void AddOnPressEvent(const Award& award, Node* evObj) {
  if (!evObj) return;
  constexpr int32_t kFragmentItemType = 4;
  std::string tipsId = openers.awardToImage ? openers.awardToImage(award) : std::to_string(award.itemId);
  // Fragments override the picture id with their own item id. An ordinary item 1203 then ends as
  // "1203,1" if its tips id is the item id.
  if (openers.itemType && openers.itemType(award.itemId) == kFragmentItemType) tipsId = std::to_string(award.itemId);
  const char* kind = award.type == Award::TYPE_ROLE ? ",0" : award.type == Award::TYPE_PET ? ",2" : ",1";
  Button& listener = evObj->GetOrAddComponent<Button>();
  const std::string parameter = tipsId + kind;
  listener.parameter = parameter;
  // Clearing first keeps a reused widget from showing the tips of earlier awards as well.
  listener.onPress.Clear();
  listener.onPress.Add([parameter](bool down) {
    if (down && openers.showTips) openers.showTips(parameter);
  });
}

}  // namespace GlobalManager
