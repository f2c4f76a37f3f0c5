/*
 * Runs a count dialog for a bag item or a mall good: the player sets a number and the callback
 * receives it. Show on the controller builds the view, has one of the two init overloads fill it,
 * then shows the window. The item version is limited by the bag count, the mall version by what
 * the player's contribution can pay. OnPlus and OnMinus take the new count from the MaterialCount
 * functions and redraw it.
 */
#include "league/widgets/LeagueMonsterMaterial.h"

#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "items/widgets/PropItem.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "ui/MsgToast.h"

namespace MaterialCount {

// The 64-bit sum cannot overflow. From 1 with step 10, max 11 gives 11, max 8 gives 8 with the
// refusal flag, and max 0 gives 1, so a count of 1 does not drop further.
Step Plus(int32_t count, int32_t step, int32_t max) {
  if (int64_t(count) + step <= max) return {count + step, false};
  // A single step refuses and stays; a big one runs up to the highest count when there is more than one to have.
  if (step == 1) return {count, true};
  return {max >= 2 ? max : 1, true};
}

int32_t Minus(int32_t count) { return count > 1 ? count - 1 : count; }

// Whole division rounds down: 250 contribution at a cost of 100 buys 2. A cost of 0 returns early
// to avoid dividing by zero, and a cost type other than the two contributions gives 0.
int32_t MaxBuyCount(const Mall& mall, int32_t leagueContribution, int32_t personContribution) {
  if (mall.cost == 0) return 0;
  if (mall.costType == kLeagueContribution) return leagueContribution / mall.cost;
  if (mall.costType == kPersonContribution) return personContribution / mall.cost;
  return 0;
}

}  // namespace MaterialCount

// ---- the dialog -------------------------------------------------------------------------------------------------

void LeagueMonsterMaterial::InitView() {
  plusOne->OnClick({this, [this] { OnPlus(1); }});
  plusTen->OnClick({this, [this] { OnPlus(10); }});
  plusHundred->OnClick({this, [this] { OnPlus(100); }});
  minusOne->OnClick({this, &LeagueMonsterMaterial::OnMinus});
  useBtn->OnClick({this, &LeagueMonsterMaterial::OnUse});
  closeBtn->OnClick({this, &LeagueMonsterMaterial::Close});
  mask->OnClick({this, &LeagueMonsterMaterial::Close});
}

void LeagueMonsterMaterial::Fill(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen) {
  Instance = Ref<LeagueMonsterMaterial>(this);
  callBack = std::move(back);
  useNum = 1;
  itemCount = 0;
  // The first bag entry with this item sets the count; with none it stays 0.
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
    for (const Ptr<Pack>& p : extra->packList)
      if (p && p->goodsId == itemId) {
        itemCount = p->goodsCount;
        break;
      }
  // The bag count is the default limit; the mall version of init replaces it.
  maxBuyCount = itemCount;
  lbNum->SetText(std::to_string(itemCount));
  ShowCount();
  if (Ptr<ItemBase> item = Global::GetItemBaseById(itemId)) {
    lbName->SetText(item->name);
    lbDes->SetText(item->info);
  } else {
    GLog::LogWarning("league count dialog: no item " + std::to_string(itemId));
  }
  if (PropItem* icon = propItem->GetComponent<PropItem>()) icon->InitTexture(itemId);
  plusTen->node().SetActive(isShowPlusTen);
  plusHundred->node().SetActive(isShowPlusTen);
}

void LeagueMonsterMaterial::init(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen) {
  mall = {};
  Fill(itemId, std::move(back), isShowPlusTen);
}

void LeagueMonsterMaterial::init(Ptr<Mall> good, std::function<void(int32_t)> back, bool isShowPlusTen) {
  mall = std::move(good);
  if (!mall) return;
  Fill(mall->goodsId, std::move(back), isShowPlusTen);
  Ptr<UserData> user = UserInstance::UserData();
  // Must follow Fill, which has just set the limit to the bag count. lbNum still shows what the
  // player owns.
  maxBuyCount = user ? MaterialCount::MaxBuyCount(*mall, user->leagueContribution, user->personContribution) : 0;
}

void LeagueMonsterMaterial::OnPlus(int32_t step) {
  const MaterialCount::Step s = MaterialCount::Plus(useNum, step, maxBuyCount);
  useNum = s.count;
  if (s.refused) MsgToastController::Show(MaterialCount::kShort);
  ShowCount();
}

void LeagueMonsterMaterial::OnMinus() {
  useNum = MaterialCount::Minus(useNum);
  ShowCount();
}

// Hands over the count and leaves closing to the caller.
void LeagueMonsterMaterial::OnUse() {
  // The caller may close the dialog from inside its action.
  if (std::function<void(int32_t)> back = callBack) back(useNum);
}

void LeagueMonsterMaterial::ShowCount() { lbUseCount->SetText(std::to_string(useNum)); }

void LeagueMonsterMaterial::Close() {
  // A newer dialog may have taken Instance over, so it is cleared only when it still points here.
  if (Instance.get() == this) Instance = {};
  Destroy(node());
}

// ---- the controller ---------------------------------------------------------------------------------------------

LeagueMonsterMaterialController& LeagueMonsterMaterialController::Get() {
  static LeagueMonsterMaterialController c;
  return c;
}

Ref<LeagueMonsterMaterial> LeagueMonsterMaterialController::CreateView() {
  if (!UIManager::instance()) return {};
  Ref<LeagueMonsterMaterial> v = BuildView(kTemplate);
  if (!v) {
    GLog::LogWarning(std::string("league count dialog: no template ") + kTemplate);
    return {};
  }
  // Wires the buttons before init fills in the item and the callback.
  v->InitView();
  return v;
}

void LeagueMonsterMaterialController::Show(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen) {
  Ref<LeagueMonsterMaterial> v = CreateView();
  if (!v) return;
  v->init(itemId, std::move(back), isShowPlusTen);
  ShowWindow();
}

void LeagueMonsterMaterialController::Show(Ptr<Mall> mall, std::function<void(int32_t)> back, bool isShowPlusTen) {
  // Tested before CreateView, so no dialog is built without a good to fill it.
  if (!mall) return;
  Ref<LeagueMonsterMaterial> v = CreateView();
  if (!v) return;
  v->init(std::move(mall), std::move(back), isShowPlusTen);
  ShowWindow();
}

void LeagueMonsterMaterialController::CloseView() {
  if (LeagueMonsterMaterial* v = goView.get()) v->Close();
  goView = {};
}
