/*
 * Shows one row of the house address table and either sells it or leads into it. InitAddressInfo
 * picks the row from the player's own rooms and the controller's isUseCards flag, and keeps it in
 * houseConfi for the button to use. With a card the button goes straight to the house. Otherwise
 * it checks the diamonds, asks for confirmation, sends the request and enters the house with the
 * rooms from the reply.
 */
#include "dollhouse/buy/BuyDollHouse.h"

#include "api/ReqDollHouse.h"
#include "config/XmlSysConfig.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

namespace {

std::vector<Ptr<DollHouse>> OwnRooms() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra ? extra->dollHouseList : std::vector<Ptr<DollHouse>>{};
}

}  // namespace

void BuyDollHouseView::InitView() {
  closeButton->OnClick(BackHandler());
  upgradeButton->OnClick({this, &BuyDollHouseView::OnClickUpgradeButton});
  InitAddressInfo();
}

// Without a card the row shown is one address above the owned one: rooms at address 1 show row 2,
// and no rooms count as address 0 and show row 1. With a card the owned address itself is shown.
void BuyDollHouseView::InitAddressInfo() {
  const auto rooms = OwnRooms();
  addressId = rooms.empty() || !rooms.front() ? 0 : rooms.front()->addressId;
  BuyDollHouseController* c = GetController();
  const bool card = c && c->isUseCards;
  const int32_t shown = card ? addressId : addressId + 1;
  houseConfi = nullptr;
  for (const Ptr<HouseAddressConfig>& row : XmlSysConfig::houseAddressConfig())
    if (row && row->addressId == shown) {
      houseConfi = row;
      break;
    }
  // With no such row houseConfi stays null, which also makes OnClickUpgradeButton do nothing.
  if (!houseConfi) {
    MsgToastController::Show("娃娃屋" + std::to_string(addressId) + "配置为空");
    return;
  }
  label_button->SetText(card ? kEnter : kUpgrade);
  const std::string picture = std::string(kPictureFolder) + (houseConfi->addressId == 2 ? kMiddlePicture : kBigPicture);
  Ref<Picture> bg(sprite_bgName.get());
  // The picture may arrive later, so the callback checks both the widget and the texture before
  // using them.
  MangeDollHouse::LoadDollHouseTexture2D(picture, [bg](Ptr<Texture> t) {
    if (bg && t) bg->SetTexture(t);
  });
  label_title->SetText(houseConfi->name);
  label_desc->SetText(houseConfi->description);
  label_price->SetText(std::to_string(houseConfi->price));
  label_role->SetText(std::to_string(houseConfi->roleNumber));
  label_item->SetText(std::to_string(houseConfi->itemNumber));
  obj_getNewHouse->SetActive(card);
}

void BuyDollHouseView::OnClickUpgradeButton() {
  if (!houseConfi) return;
  BuyDollHouseController* c = GetController();
  if (c && c->isUseCards) {
    GlobalManager::GoToDollHouse(OwnRooms(), {}, nullptr, true);
    return;
  }
  Ptr<UserData> user = UserInstance::UserData();
  // A balance equal to the price is enough; only a smaller one, or missing user data, leads to the
  // charge dialog.
  if (!user || user->diamond < houseConfi->price) {
    MessageController::Get().ShowChargeDialog(kNoDiamond, kChargePanel, "确定", kNoDiamondFallback);
    return;
  }
  MessageController::Get().Show(kConfirmTitle, kConfirm, "确定", "取消", {this, &BuyDollHouseView::Buy}, {});
}

void BuyDollHouseView::Buy() { ReqDollHouse().Buy({this, &BuyDollHouseView::CallBackBuy}, addressId); }

void BuyDollHouseView::CallBackBuy(std::vector<Ptr<DollHouse>> dollHouseList) {
  if (dollHouseList.empty()) {
    MsgToastController::Show(kFailed);
    return;
  }
  // The list is copied into the player's data before it is moved into the call below; in the other
  // order an emptied list could be stored.
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) extra->dollHouseList = dollHouseList;
  GlobalManager::GoToDollHouse(std::move(dollHouseList), {}, nullptr, true);
}
