/*
 * Fills a row by looking up its children by name and writing whatever the award pack holds. Most
 * fills run the same way: test the pack and the needed children, write title and icons, then let
 * the status (or, for share rows, the count) choose between button, claimed mark and the other
 * marks. Handlers are replaced and not added, so a row can be filled again with a new pack. The
 * click carries a number fixed at fill time, usually the pack id, to the caller's handler, which
 * does the claiming. Icons get their tips through a parameter string stored on a Button of their
 * own.
 */
#include "activities/widgets/ActivityItem.h"

#include <utility>

#include "api/ReqActivity.h"
#include "core/AssetPaths.h"
#include "core/GlobalManager.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/CommTips.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"

namespace {

// The second field of the tips parameter.
constexpr int kKindRole = 0, kKindItem = 1, kKindPet = 2;
constexpr const char* kRedPoint = "RedPoint";

// The part of `extra` after its slash ("30/60" gives "60"); the whole text without one.
std::string AfterSlash(const std::string& extra) {
  const size_t slash = extra.find('/');
  return slash == std::string::npos ? extra : extra.substr(slash + 1);
}

}  // namespace

// ---- parts -----------------------------------------------------------------------------------------------------

Node* ActivityItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Null both when the child is missing and when it has no Label, so the fills use it as their test
// that a title can be written.
Label* ActivityItem::LabelOf(const char* name) const {
  Node* n = Part(name);
  return n ? n->GetComponent<Label>() : nullptr;
}

void ActivityItem::SetText(const char* name, const std::string& text) const {
  if (Label* l = LabelOf(name)) l->SetText(text);
}

void ActivityItem::Show(const char* name, bool on) const {
  if (Node* n = Part(name)) n->SetActive(on);
}

// False as long as there is no playerExtra. A true result therefore also proves that the record
// exists, which the seven-day and spending fills rely on.
bool ActivityItem::AdsOn() const {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

void ActivityItem::ShowAdMark(bool on) const { Show("adSprite", on); }

// Takes direct children of the strip that carry a PropItem, in child order, whether shown or
// hidden. That order decides which award lands in which slot. The pointers own nothing and are
// meant for immediate use.
std::vector<Node*> ActivityItem::Slots() const {
  std::vector<Node*> out;
  Node* list = Part("propIconList");
  if (!list) return out;
  for (const auto& child : list->children())
    if (child && child->GetComponent<PropItem>()) out.push_back(child.get());
  return out;
}

std::string ActivityItem::TipsParameter(const std::string& idShown, int kind, int offset) {
  std::string p = idShown + "," + std::to_string(kind);
  // An offset of 0 drops the field altogether: item 7 of kind 2 gives "7,2", not "7,2,0".
  if (offset) p += "," + std::to_string(offset);
  return p;
}

void ActivityItem::TipsOnHold(Node& icon, const std::string& parameter) {
  Button& b = icon.GetOrAddComponent<Button>();
  b.parameter = parameter;
  // A refilled row comes through here again with the same icon; without the clearing, each fill
  // would stack one more handler and one press would act several times.
  b.onPress.Clear();
  b.onPress.Add([target = Ref<Node>(&icon)](bool down) {
    CommTipsController& tips = CommTipsController::Get();
    if (!down) {
      // The release is reported before the icon is tested, so it reaches the tips even if the Ref
      // is empty by then.
      tips.touchEnd = true;
      return;
    }
    if (target) tips.ShowDelay(*target);
  });
}

void ActivityItem::TipsOnClick(Node& icon, const std::string& parameter) {
  Button& b = icon.GetOrAddComponent<Button>();
  b.parameter = parameter;
  b.onClick.Clear();
  // Unlike the hold form there is no release to report: one click shows the tips. The Ref is
  // tested at click time, because strip icons are destroyed on every refill.
  b.onClick.Add([target = Ref<Node>(&icon)] {
    if (target) CommTipsController::Get().ClickShow(*target);
  });
}

// ---- the button ------------------------------------------------------------------------------------------------

void ActivityItem::SetGetBtnStatus(bool status, const std::string& text) {
  // Sets looks only: sprite, text and red point. The click handler stays as it was, so callers
  // pair this with RegisterBtnEvent or ClearClick; otherwise a gray button could still run an
  // earlier claim.
  Node* btn = Part("objBtn");
  if (!btn) return;
  if (Button* b = btn->GetComponent<Button>()) b->SetSprite(status ? kCanSprite : kCannotSprite);
  SetText("btnText", text);
  // Searched below the button, not the whole row, so a red point elsewhere in the row is left
  // alone.
  if (Node* red = btn->FindDeep(kRedPoint)) red->SetActive(status);
}

// Same steps with the share sprites. A false status here does not mean a dead button:
// InitItemShare gives it the road to sharing.
void ActivityItem::SetGetBtnShareStatu(bool statu, const std::string& text) {
  Node* btn = Part("objBtn");
  if (!btn) return;
  if (Button* b = btn->GetComponent<Button>()) b->SetSprite(statu ? kShareCanSprite : kShareCannotSprite);
  SetText("btnText", text);
  if (Node* red = btn->FindDeep(kRedPoint)) red->SetActive(statu);
}

void ActivityItem::ClearClick() {
  if (Node* btn = Part("objBtn"))
    if (Button* b = btn->GetComponent<Button>()) b->onClick.Clear();
}

void ActivityItem::RegisterBtnEvent(int para, Click onclickEvent) {
  Node* btn = Part("objBtn");
  if (!btn) return;
  Button& b = btn->GetOrAddComponent<Button>();
  // Clearing comes before the test for an empty handler, so passing an empty Click leaves the
  // button with no action instead of the previous one.
  b.onClick.Clear();
  if (!onclickEvent) return;
  // The number is copied into the handler; changing the row's `id` later does not change what the
  // click reports.
  b.onClick.Add({this, [para, onclickEvent = std::move(onclickEvent)] { onclickEvent(para); }});
}

// ---- award icons -----------------------------------------------------------------------------------------------

void ActivityItem::FillAwardSlots(const std::vector<Ptr<Award>>& awardList, bool costing) {
  const std::vector<Node*> slots = Slots();
  // The shorter of the two lists sets the end: five awards in four slots show the first four, and
  // two awards leave the last two slots as the template has them.
  for (size_t i = 0; i < awardList.size() && i < slots.size(); ++i) {
    // A null award leaves its own slot untouched, and later awards keep their positions instead of
    // moving up.
    if (!awardList[i]) continue;
    const Award& a = *awardList[i];
    if (PropItem* icon = slots[i]->GetComponent<PropItem>()) {
      if (costing)
        icon->SetCostingStatusItem(a);
      else
        icon->InitTexture(a);
    }
    slots[i]->SetActive(true);
    TipsOnHold(*slots[i], TipsParameter(ChapterHelper::AwardToImg(a, costing), kKindItem, kTipsOffset));
  }
}

void ActivityItem::SetAwardList(const std::vector<Ptr<Award>>& awardList) { FillAwardSlots(awardList, false); }

void ActivityItem::SetExchangeAwardList(const std::vector<Ptr<Award>>& awardList) { FillAwardSlots(awardList, true); }

// Used where the number of awards is open: it clones one icon per award into the grid instead of
// filling fixed slots. Pets are cloned from one template child, everything else from the other.
void ActivityItem::FillGrowingStrip(const std::vector<Ptr<Award>>& awards) {
  Node* grid = Part("grid");
  Node* item = Part("item");
  Node* pet = Part("petHicon");
  if (!grid) return;
  std::vector<Ref<Node>> old;
  for (const auto& child : grid->children())
    if (child && child.get() != item && child.get() != pet) old.emplace_back(child.get());
  // Destroyed from a collected list, because removing children while walking the grid's own child
  // list would upset the walk.
  for (const Ref<Node>& child : old) DestroyImmediate(child);
  for (const Ptr<Award>& a : awards) {
    if (!a) continue;
    const bool isPet = a->type == Award::TYPE_PET;
    Node* original = isPet ? pet : item;
    if (!original) continue;
    Ref<Node> copy = Node::Instantiate(*original, grid);
    // The copy is switched on explicitly, so the originals can stay hidden.
    copy->SetActive(true);
    if (isPet) {
      if (PetHeadIcon* icon = copy->GetComponent<PetHeadIcon>()) icon->SetHeadItem(a->itemId);
      TipsOnClick(*copy, TipsParameter(std::to_string(a->itemId), kKindPet, 0));
    } else {
      if (PropItem* icon = copy->GetComponent<PropItem>()) icon->InitTexture(*a);
      // Roles get their own kind so that the tips can tell them from items; any other type that is
      // not a pet counts as an item.
      const int kind = a->type == Award::TYPE_ROLE ? kKindRole : kKindItem;
      TipsOnClick(*copy, TipsParameter(ChapterHelper::AwardToImg(*a, true), kind, 0));
    }
  }
}

// ---- claim rows ------------------------------------------------------------------------------------------------

void ActivityItem::FillClaimRow(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                                const Ptr<AwardPack>& awardPack, Click onclickEvent, bool adMark) {
  // Tested before anything is written, so a row that lacks a needed part keeps its former content
  // whole instead of being half filled.
  if (!awardPack || !LabelOf("title") || !Part("objGetted")) return;
  SetText("title", titleStr);
  SetAwardList(awardPack->awards);
  switch (awardPack->status) {
    case Award::CAN_GET:
      Show("objGetted", false);
      Show("objBtn", true);
      SetGetBtnStatus(true, canGet);
      ShowAdMark(adMark);
      RegisterBtnEvent(awardPack->id, std::move(onclickEvent));
      break;
    case Award::ALEADY_GET:
      Show("objGetted", true);
      // Hiding the button is what ends claiming here; its handler is not removed.
      Show("objBtn", false);
      ShowAdMark(false);
      break;
    case Award::CANNOT_GET:
      Show("objGetted", false);
      Show("objBtn", true);
      SetGetBtnStatus(false, cannotGet);
      // The row may have been claimable in an earlier fill, and that handler would still fire from
      // the gray button.
      ClearClick();
      ShowAdMark(false);
      break;
    // An unknown status leaves button and marks as they were, though title and icons are already
    // new.
    default:
      break;
  }
}

void ActivityItem::InitItem(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                            const Ptr<AwardPack>& awardPack, Click onclickEvent) {
  FillClaimRow(titleStr, canGet, cannotGet, awardPack, std::move(onclickEvent), AdsOn());
}

void ActivityItem::InitItemSeven(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                                 const Ptr<AwardPack>& awardPack, Click onclickEvent) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // `extra` is read only when AdsOn() is true, which means it is not null. Swapping the two
  // operands would dereference a null record before the player data arrives.
  FillClaimRow(titleStr, canGet, cannotGet, awardPack, std::move(onclickEvent), AdsOn() && extra->sevenOpen);
}

void ActivityItem::InitItemSpend(const std::string& titleStr, const std::string& canGet, const std::string& cannotGet,
                                 const Ptr<AwardPack>& awardPack, Click onclickEvent) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // The same order matters here for rebateOpen.
  FillClaimRow(titleStr, canGet, cannotGet, awardPack, std::move(onclickEvent), AdsOn() && extra->rebateOpen);
}

// Differs from the plain claim row in the state that cannot be claimed yet: for two activities the
// button stays live and takes the player onward.
void ActivityItem::InitItemWithName(const std::string& titl, const std::string& activityName,
                                    const Ptr<AwardPack>& awardPack, Click onClickEvent) {
  if (!awardPack || !LabelOf("title") || !Part("objGetted")) return;
  SetText("title", titl);
  SetAwardList(awardPack->awards);
  switch (awardPack->status) {
    case Award::CAN_GET:
      Show("objGetted", false);
      Show("objBtn", true);
      ShowAdMark(AdsOn());
      SetGetBtnStatus(true, "领取");
      RegisterBtnEvent(awardPack->id, std::move(onClickEvent));
      break;
    case Award::ALEADY_GET:
      Show("objGetted", true);
      Show("objBtn", false);
      ShowAdMark(false);
      break;
    case Award::CANNOT_GET:
      Show("objGetted", false);
      Show("objBtn", true);
      ShowAdMark(false);
      // The activity is recognised by its exact name, so a renamed activity falls into the gray,
      // inactive branch.
      if (activityName == "累计消费" || activityName == "累计充值") {
        // The go-to button keeps the sprite it has; the caller's handler leads to where the total grows.
        SetText("btnText", "前往");
        RegisterBtnEvent(awardPack->id, std::move(onClickEvent));
      } else {
        SetGetBtnStatus(false, "领取");
        ClearClick();
      }
      break;
    default:
      break;
  }
}

void ActivityItem::InitItemWithName(const Ptr<AwardPack>& awardPack,
                                    std::function<void(std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>)> action,
                                    bool isCharge) {
  // With recharging switched off the row is not touched at all, not even its title.
  if (!Global::ShowCharge()) return;
  if (!awardPack || !LabelOf("title") || !Part("objGetted")) return;
  const std::string packId = std::to_string(awardPack->id);
  // For a feedback row the pack id is the diamond amount, for a sign-in row the day. Id 3 with
  // extra "30/60" gives day 3 and 60 diamonds, while the progress text below shows the whole
  // "30/60".
  if (isCharge)
    SetText("title", "[956A44]单笔充值[-][FF0000]" + packId + "钻石[-][956A44]即可领取[-]");
  else
    SetText("title", "[956A44]第" + packId + "天充值[-][FF0000]" + AfterSlash(awardPack->extra) + "钻石");
  // Kept on the row because GetSignAwardList needs it when the reply comes, long after this call
  // has ended.
  id = awardPack->id;
  SetText("progressText", (isCharge ? "可领取次数:" : "进度:") + awardPack->extra);
  SetText("btnText", awardPack->status == Award::CAN_GET ? "领取" : "前往");
  Node* btn = Part("objBtn");
  switch (awardPack->status) {
    case Award::ALEADY_GET:
      Show("objGetted", true);
      Show("objBtn", false);
      break;
    case Award::CAN_GET: {
      Show("objGetted", false);
      Show("objBtn", true);
      if (Node* red = btn ? btn->Find(kRedPoint) : nullptr) red->SetActive(true);
      const int32_t packNo = id;
      if (isCharge)
        RegisterBtnEvent(packNo, [action](int n) {
          ReqActivity().ReceiveChargeFeedback(
              [action](std::vector<Ptr<Award>> awards, std::vector<Ptr<AwardPack>> packs) {
                if (action) action(std::move(awards), std::move(packs));
              },
              n);
        });
      else
        RegisterBtnEvent(packNo, [self = Ref<ActivityItem>(this)](int n) {
          ReqActivity().ReceiveChargeLogin({self,
                                            [self](std::vector<Ptr<Award>> awards) {
                                              if (self) self->GetSignAwardList(std::move(awards));
                                            }},
                                           n);
        });
      break;
    }
    case Award::CANNOT_GET:
      Show("objGetted", false);
      Show("objBtn", true);
      // The pack id is ignored: an unreached row leads to the recharge screen.
      RegisterBtnEvent(id, [](int) { GlobalManager::GoToCharget(); });
      break;
    default:
      break;
  }
  // Runs after the switch and so for every status, which keeps the icons visible on claimed rows
  // too.
  FillGrowingStrip(awardPack->awards);
}

void ActivityItem::GetSignAwardList(std::vector<Ptr<Award>> award) {
  // Turns the row to its claimed look at once, without waiting for a refill from new data.
  Show("objGetted", true);
  Show("objBtn", false);
  MessageItemController::Get().Show(ToAwardItems(award));
  // Tells the list which pack was claimed, so its data can match what the row now shows. With no
  // hook set only the row changes.
  if (signClaimed) signClaimed(id);
}

void ActivityItem::InitItemShare(const std::string& titl, const std::string& canGet, const std::string& cannotGet,
                                 int count, bool isGetted, const Ptr<AwardPack>& awardPack, Click onclickEvent) {
  if (!awardPack || !LabelOf("title") || !Part("objGetted") || !LabelOf("progressText")) return;
  // The milestone is the last two digits of the pack id: id 1205 means 5 shares, and a count of 3
  // reads "3/5". An id ending in 00 gives a target of 0, which any count from 0 up reaches.
  const int target = awardPack->id % 100;
  SetText("title", titl);
  SetText("progressText", "进度: " + std::to_string(count) + "/" + std::to_string(target));
  SetAwardList(awardPack->awards);
  // The claimed flag is tested first, since a claimed milestone has normally reached its target as
  // well. The pack's own status is not read in this form.
  if (isGetted) {
    Show("objGetted", true);
    Show("objBtn", false);
    ShowAdMark(false);
  } else if (count >= target) {
    Show("objGetted", false);
    Show("objBtn", true);
    SetGetBtnShareStatu(true, canGet);
    ShowAdMark(AdsOn());
    RegisterBtnEvent(awardPack->id, std::move(onclickEvent));
  } else {
    Show("objGetted", false);
    Show("objBtn", true);
    SetGetBtnShareStatu(false, cannotGet);
    ShowAdMark(false);
    RegisterBtnEvent(awardPack->id, [](int) {
      // Looked up at click time, so a hook set after the row was filled still works.
      if (shareNew) shareNew();
    });
  }
}

// After any of the three known statuses exactly one of button, cannot-get mark and claimed mark is
// on. The handler receives the number parsed from `extra`, or 0 when that text is no number.
void ActivityItem::InitTeacherItem(const std::string& titl, const Ptr<AwardPack>& awardPack, Click onclickEvent) {
  if (!awardPack || !LabelOf("title") || !Part("objGetted")) return;
  SetText("title", titl);
  SetAwardList(awardPack->awards);
  switch (awardPack->status) {
    case Award::CAN_GET:
      Show("objBtn", true);
      Show("objCannotGet", false);
      Show("objGetted", false);
      ShowAdMark(AdsOn());
      // The level rides in `extra`; the id is the pack's own.
      RegisterBtnEvent(Text::ParseInt(awardPack->extra).value_or(0), std::move(onclickEvent));
      break;
    case Award::ALEADY_GET:
      Show("objGetted", true);
      Show("objCannotGet", false);
      Show("objBtn", false);
      ShowAdMark(false);
      break;
    case Award::CANNOT_GET:
      Show("objCannotGet", true);
      Show("objBtn", false);
      Show("objGetted", false);
      ShowAdMark(false);
      break;
    default:
      break;
  }
}

// `awardPack->awards` are what the player pays, drawn in the costing form, and `award` is what
// comes back, drawn in the separate icon. A null `award` leaves that icon alone, while the count
// is written either way.
void ActivityItem::InitExchangeItem(const std::string& countStr, const Ptr<AwardPack>& awardPack,
                                    const Ptr<Award>& award, Click onclickEvent) {
  if (!awardPack) return;
  SetExchangeAwardList(awardPack->awards);
  if (awardPack->status == Award::CANNOT_GET) {
    SetGetBtnStatus(false, "兑换");
    ClearClick();
  } else if (awardPack->status == Award::CAN_GET) {
    SetGetBtnStatus(true, "兑换");
    RegisterBtnEvent(awardPack->id, std::move(onclickEvent));
  }
  if (Node* icon = Part("Icon"); icon && award) {
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
    TipsOnHold(*icon, TipsParameter(ChapterHelper::AwardToImg(*award, true), kKindItem, kTipsOffset));
  }
  SetText("countLabel", countStr);
}

void ActivityItem::InitFestivalItem(const Ptr<Festival>& holidayInfo, const Ptr<AwardPack>& awardPack,
                                    Click onclickEvent) {
  if (!awardPack || !holidayInfo || !LabelOf("title") || !Part("objGetted") || !Part("objBtn") || !Part("objTime") ||
      !LabelOf("timeText"))
    return;
  SetText("title", holidayInfo->name);
  // The background is optional and not part of the test above; a template without it still gets
  // its texts and button.
  if (Node* bg = Part("replaceBg"))
    bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterIfExists(
        GameTool::GetBigBackground("Festival/" + std::to_string(holidayInfo->id)));
  switch (awardPack->status) {
    case Award::CAN_GET:
      Show("objTime", false);
      Show("objGetted", false);
      Show("objBtn", true);
      ShowAdMark(AdsOn());
      // Sprite and text of the button are not set here, so they come from the template.
      RegisterBtnEvent(awardPack->id, std::move(onclickEvent));
      break;
    case Award::ALEADY_GET:
      Show("objTime", false);
      Show("objGetted", true);
      Show("objBtn", false);
      ShowAdMark(false);
      break;
    case Award::CANNOT_GET:
      Show("objBtn", false);
      Show("objTime", true);
      // Month 10 and date 1 read "10月1日开启".
      SetText("timeText", std::to_string(holidayInfo->month) + "月" + std::to_string(holidayInfo->date) + "日开启");
      ShowAdMark(false);
      break;
    default:
      break;
  }
}

// Ranking rows only display rewards: no status is read and the button is not touched.
void ActivityItem::InitRankItem(const std::vector<Ptr<Award>>& awardList, const std::string& strTitle) {
  SetText("title", strTitle);
  SetAwardList(awardList);
}

void ActivityItem::InitSignInItem(const Ptr<SignInAward>& award, int index, int count) {
  Label* days = LabelOf("signInTitleDays");
  Node* icon = Part("signInpropIcon");
  Node* mask = Part("signInMask");
  Node* check = Part("signInCheckMark");
  if (!award || !days || !icon || !mask || !check) return;
  days->SetText("第" + std::to_string(index + 1) + "天");
  if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
  // `index` counts from 0 and `count` is the number of days signed. With count 3, index 2 (shown
  // as day 3) is marked as signed and index 3 (day 4) is not.
  const bool signed_ = index < count;
  mask->SetActive(signed_);
  check->SetActive(signed_);
  if (signed_) Show("arrowSprite", false);
  if (award->vipLevel > 0) {
    Show("signInVipTag", true);
    Show("signInlbVip", true);
    SetText("signInlbVip", "v" + std::to_string(award->vipLevel) + "双倍");
  }
  // The hold goes on the whole cell, not the small icon. It uses onPress, so it can share the
  // cell's Button with the onClick that SetSignInItem adds.
  TipsOnHold(node(), TipsParameter(ChapterHelper::AwardToImg(*award, true), kKindItem, kTipsOffset));
}

// Opens a cell for signing. Call it after InitSignInItem, which sets mask and check mark again
// from the count. The handler gets the zero-based index, not the day number shown.
void ActivityItem::SetSignInItem(int index, Click onClick) {
  Show("signInMask", false);
  Show("signInCheckMark", false);
  Button& b = node().GetOrAddComponent<Button>();
  b.SetInteractable(true);
  b.onClick.Clear();
  if (onClick) b.onClick.Add({this, [index, onClick = std::move(onClick)] { onClick(index); }});
}
