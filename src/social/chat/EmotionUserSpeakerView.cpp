// The chat window's side panel: the horn, the emotion panel and the shield list.
#include <algorithm>

#include "api/ReqPack.h"
#include "api/ReqVymChat.h"
#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/Tween.h"
#include "items/shop/GoodsAttribute.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SuperPvpRecords.h"
#include "social/chat/ChatMsgMgr.h"
#include "social/chat/ChatView.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/WidgetParts.h"

namespace {
constexpr const char* kSideCantalk = "CANTALK";
// Hidden parts rest this far along positive x from their shown place, and both slides run along
// that one axis.
constexpr float kSideOffset = 240;
constexpr int kColours = 4;
}  // namespace

// Binds the buttons and hides what should not show yet. shieldItem stays hidden for good because
// it is the template initBlockList clones; each clone is switched on by itself.
void EmotionUserSpeakerView::Awake() {
  hornBtn->OnClick({this, &EmotionUserSpeakerView::OnClickSendUserSpeak});
  emotionBtn->OnClick({this, &EmotionUserSpeakerView::OnClickSendEmotion});
  shieldBtn->OnClick({this, &EmotionUserSpeakerView::onClickShieldList});
  shieldClose->OnClick({this, &EmotionUserSpeakerView::onClickCloseShieldList});
  hornSend->OnClick({this, &EmotionUserSpeakerView::OnClickSendBtn});
  shieldItem->SetActive(false);
  panel->SetActive(false);
  plate->SetActive(false);
}

void EmotionUserSpeakerView::ShowRightPanel() {
  _limstSendMessageLevel = GameTool::GetFuncMallDataByKey(kSideCantalk);
  // The shown places are read once, before the first slide moves anything. Read again later, they
  // could be taken in mid-slide or at the hidden place, and each opening would then drift another
  // 240 units.
  if (!placed_) {
    placed_ = true;
    shownPos_ = panel->localPosition();
    plateShown_ = plate->localPosition();
  }
  // Both parts jump to their hidden place first, so a slide starts from there even when the last
  // one had not ended.
  for (auto [part, shown] : {std::pair{&*panel, shownPos_}, std::pair{&*plate, plateShown_}}) {
    part->SetLocalPosition(shown + Vec3{kSideOffset, 0, 0});
    part->SetActive(true);
    Tweens::LocalMoveTo(*part, shown, kSlideIn);
  }
}

// Folds up the horn and emotion panels, then slides both parts out. They stay active at the hidden
// place.
void EmotionUserSpeakerView::HideRightPanel() {
  CloseHorn();
  CloseEmotion();
  if (!placed_) return;  // never slid in
  for (auto [part, shown] : {std::pair{&*panel, shownPos_}, std::pair{&*plate, plateShown_}}) {
    // Stops a slide-in that may still run; otherwise two tweens would pull the same node to
    // different places.
    Tweens::Kill(*part);
    Tweens::LocalMoveTo(*part, shown + Vec3{kSideOffset, 0, 0}, kSlideOut);
  }
}

// The click counter doubles as the open flag, 1 for open and 0 for closed, so it must be reset
// together with the panel or the next click would close a panel that is already hidden.
void EmotionUserSpeakerView::CloseHorn() {
  hornPanel->SetActive(false);
  _sameClickSpeakerTimes = 0;
}

void EmotionUserSpeakerView::CloseEmotion() {
  emotionPanel->SetActive(false);
  _sameClickEmotionTimes = 0;
}

// A toggle that also keeps the horn and emotion panels from being open together;
// OnClickSendEmotion does the same from its side.
void EmotionUserSpeakerView::OnClickSendUserSpeak() {
  if (emotionPanel->activeSelf()) CloseEmotion();
  if (_sameClickSpeakerTimes == 0) {
    CheckHornCount();
    return;
  }
  CloseHorn();
}

// The bag is looked at on every opening, so a player whose horns ran out gets the shop window
// instead of the input.
void EmotionUserSpeakerView::CheckHornCount() {
  Ptr<Pack> horn = UserInstance::instance().GetPack(kHornItem);
  if (horn && horn->goodsCount > 0) {
    ShowUserSpeakerPanel();
    return;
  }
  BuyHorn();
}

void EmotionUserSpeakerView::BuyHorn() {
  Ptr<Mall> entry;
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
    for (const Ptr<Mall>& m : extra->mallInfo)
      if (m && m->goodsId == kHornItem) {
        // The first shop entry for the horn wins. With no player data or no such entry, entry
        // stays null and the player is told the item is off the shelves.
        entry = m;
        break;
      }
  if (!entry) {
    MessageController::Get().Show("该商品已下架");
    return;
  }
  GoodsAttributeController::Get().Show(entry, 1, {}, true);
  // The horn panel was not opened, so the counter stays 0 and the next click counts the horns
  // again, including those just bought.
  _sameClickSpeakerTimes = 0;
}

void EmotionUserSpeakerView::ShowUserSpeakerPanel() {
  hornPanel->SetActive(true);
  _sameClickSpeakerTimes = 1;
  // The colour buttons are bound at the first opening only; the row's nodes are kept while the
  // panel is hidden.
  if (wired_) return;
  wired_ = true;
  // Stops at the smaller of four and the toggles present, so a shorter row is not read past its
  // end.
  for (int i = 0; i < kColours && i < colourRow->node().childCount(); ++i) {
    Node& toggle = *colourRow->node().children()[size_t(i)];
    if (Button* b = toggle.GetComponent<Button>())
      b->OnClick({this, [this, i] {
                    _colorIndex = i;
                    // Goes over the whole row, so exactly the picked toggle keeps its ring and the
                    // former one loses it.
                    for (int k = 0; k < colourRow->node().childCount(); ++k)
                      WidgetParts::SetActive(*colourRow->node().children()[size_t(k)], "ring", k == i);
                  }});
  }
}

void EmotionUserSpeakerView::OnClickSendBtn() {
  _content = hornInput->value();  // the special-text filter leaves the text as it is
  hornInput->SetValue(_content);
  if (_content.empty()) {
    MsgToastController::Show("输入不能为空!");
    return;
  }
  Ptr<UserData> u = UserInstance::UserData();
  // Missing user data counts as level 0. With a limit of 10, level 9 is refused and level 10
  // passes. The limit is the one ShowRightPanel looked up.
  if ((u ? u->level : 0) < _limstSendMessageLevel) {
    MsgToastController::Show("需要" + std::to_string(_limstSendMessageLevel) + "级才能使用小喇叭");
    return;
  }
  ReqPack().Loudspeaker({this,
                         [this](bool ok) {
                           // After a failed send the text and the panel stay, so the player can
                           // try again without typing.
                           if (!ok) return;
                           hornInput->SetValue("");
                           CloseHorn();
                         }},
                        _colorIndex, _content);
}

void EmotionUserSpeakerView::OnClickSendEmotion() {
  if (hornPanel->activeSelf()) CloseHorn();
  if (_sameClickEmotionTimes == 0) {
    ShowEmotionPanel();
    return;
  }
  CloseEmotion();
}

void EmotionUserSpeakerView::ShowEmotionPanel() {
  emotionPanel->SetActive(true);
  _sameClickEmotionTimes = 1;
  // The grid is filled once; later openings reuse its cells.
  if (emotionGrid->node().childCount() > 0) return;
  for (const std::string& name : ChatEmotions::Names()) {
    Ref<Node> cell = Node::Create(name, &emotionGrid->node());
    Sprite& s = cell->AddComponent<Sprite>();
    s.SetSprite(name);
    s.SetSize({56, 56});
    // The name is captured by copy because the handler runs long after this loop.
    cell->AddComponent<Button>().OnClick({this, [this, name] { OnClickEmotionItem(name); }});
  }
  emotionGrid->Reposition();
}

void EmotionUserSpeakerView::OnClickEmotionItem(const std::string& name) {
  if (ChatView* v = chat.get()) {
    // DoSendMessage takes no arguments, so the text and the type have to be set on the chat view
    // first. This replaces whatever stood in the chat input.
    v->SetInputText(name);
    v->contentChatType = 1;
    v->DoSendMessage();
  }
  CloseEmotion();
}

void EmotionUserSpeakerView::onClickShieldList() {
  shieldPanel->SetActive(true);
  initBlockList();
}

void EmotionUserSpeakerView::onClickCloseShieldList() { shieldPanel->SetActive(false); }

void EmotionUserSpeakerView::initBlockList() {
  // Rebuilt from nothing at each call, so a lifted player's row disappears and none shows twice.
  DestroyChildrenNow(&shieldGrid->node());
  const auto& list = ChatMsgMgr::chatMsgMgr().GetShieldPlayers();
  shieldEmpty->SetActive(list.empty());
  for (const Ptr<SuperPlayerInfo>& s : list) {
    Ref<Node> row = Node::Instantiate(*shieldItem, &shieldGrid->node());
    if (!row) continue;
    row->SetActive(true);
    if (Label* l = WidgetParts::Find<Label>(*row, "shieldName")) l->SetText(s->name);
    if (Button* b = WidgetParts::Find<Button>(*row, "liftShieldBtn")) {
      // The row carries the player's id as text; onClickLiftShieldBtn turns it into a number.
      const std::string carried = s->extral;
      b->OnClick({this, [this, carried] { onClickLiftShieldBtn(carried); }});
    }
  }
  shieldGrid->Reposition();
}

void EmotionUserSpeakerView::onClickLiftShieldBtn(const std::string& carried) {
  // Text that is no number gives 0; the answer then leaves the local list alone.
  playerId = Text::ParseInt64(carried).value_or(0);
  // A local copy for the answer, since another click may overwrite playerId before it arrives.
  const int64_t id = playerId;
  ReqVymChat().RemoveShieldPlayers({this,
                                    [this, id](bool ok) {
                                      if (!ok || id == 0) return;
                                      // The list must lose the player before initBlockList reads
                                      // it again, or the row would come back.
                                      ChatMsgMgr::chatMsgMgr().RemoveShieldPlayer(id);
                                      initBlockList();
                                      if (ChatView* v = chat.get()) v->initPanelViewInfo();
                                    }},
                                   id);
}
