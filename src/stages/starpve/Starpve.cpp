/*
 * Runs the card board from the server's reply to the finished turn. StarpveView holds the current
 * board in ps and cardList, plus one StarCardView for each card, built by BuildBoard. A tap on a
 * card sends a request carrying the view's selectedStunt. The reply enters OpenBack, which stores
 * the new board through BackShowInfo, dresses the face and turns the card, and PutCardBack then
 * refreshes the other cards, the frames and the awards. A fight leaves the stage instead: the card
 * parks a battleBackAction in the view, and the controller runs it when the stage is shown again.
 */
#include "stages/starpve/Starpve.h"

#include <algorithm>

#include "api/ReqPlayerStar.h"
#include "config/XmlSysConfig.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Layout.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/StageLinks.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"

namespace {

constexpr int32_t kStarGuide = 25;
// From this level up, ResetAnswerFor stops searching for a better VIP row and answers UsedUp. It
// is unrelated to the lesson number above, though the value is the same.
constexpr int32_t kHighestVip = 25;
// A whole turn lasts kTurnOut + kTurnIn = 0.85. ShowFront waits kFaceWait = 0.5 before it sets the
// frames, so they are in place before PutCardBack reframes the board at the end of the turn.
constexpr float kTurnOut = 0.5f, kTurnIn = 0.35f, kFaceWait = 0.5f, kFxWait = 0.3f, kCleanWait = 0.5f, kOverWait = 0.5f,
                kTipsSeconds = 0.2f;
// Nearly a right angle, so the card is almost edge-on when turn() swaps its face and the swap is
// hardly seen.
const Vec3 kEdgeOn{0, 88, 10};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Without user data the level is 0. GateOf still gives the first band then, because (0 - 1) / 20
// truncates to 0.
int32_t PlayerLevel() {
  const auto user = UserInstance::UserData();
  return user ? user->level : 0;
}

void SpriteName(Node* n, const std::string& name) {
  if (!n) return;
  if (Sprite* s = n->GetComponent<Sprite>()) s->SetSprite(name);
}

void LabelText(Node* n, const std::string& text) {
  if (!n) return;
  if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

// A button's resting picture, set on its sprite first so that the button keeps it as its own.
void RestingSprite(Button& b, const std::string& name) {
  if (Sprite* s = b.node().GetComponent<Sprite>()) s->SetSprite(name);
  b.SetSprite(name);
}

// Any state but closed counts, so a card that is switched off counts as turned when ResetCardInfo
// compares two boards.
bool Turned(const StarCard& c) { return c.state != StarCard::STATE_CLOSE; }

}  // namespace

namespace StarRules {

// Level 45 with 3 stars gives 11100 + 10 * (44 / 20) + 3 = 11123. Level 20 is still in the first
// band and level 21 starts the second. Bands lie 10 gates apart, so star counts must stay below 10
// to keep them from overlapping.
int32_t GateOf(int32_t playerLevel, int32_t starNum) {
  return kFirstStarGate + 10 * ((playerLevel - 1) / kLevelsABand) + starNum;
}

// Values other than the three named stunts get the reset text. OnClickReset recognises its own
// open tip by searching the yellow line for a word of that text, so the word must stay there and
// out of the other yellow lines.
Tips TipsOf(int32_t stunt) {
  switch (stunt) {
    case PlayerStar::STUNT_DOUBLE:
      return {"双倍锦囊每天只能使用一次", "使用后可获得双倍的星座碎片数量"};
    case PlayerStar::STUNT_CLEAR:
      return {"消除锦囊每天只能使用一次", "使用后可消除一张塔罗牌"};
    case PlayerStar::STUNT_HELP:
      return {"求助锦囊每天只能使用一次", "使用后可求助好友进行战斗"};
    default:
      return {"重置锦囊每天只能使用一次", "提升VIP等级可获得重置次数 !"};
  }
}

ResetAnswer ResetAnswerFor(int32_t vipLevel, int32_t resetCount) {
  const auto& rows = XmlSysConfig::VipConst();
  // Below VIP 1 the player's own row and resetCount are not consulted. The first row in table
  // order that grants resets is named as the level to reach.
  if (vipLevel < 1) {
    for (const auto& r : rows)
      if (r && r->starPve > 0)
        return {ResetAnswer::Kind::Upgrade, "当前VIP无法在进行重置，请升级您的VIP至VIP" + std::to_string(r->vipLevel)};
    return {ResetAnswer::Kind::HighestVip, "VIP已经是最大等级，无法在进行重置"};
  }
  const auto own = XmlSysConfig::FindVipByLevel(vipLevel);
  // A level with no row of its own is allowed no resets. With 3 allowed and 1 used, the question
  // below reports 2 left.
  const int32_t allowed = own ? own->starPve : 0;
  if (resetCount < allowed)
    return {ResetAnswer::Kind::Confirm,
            "当前剩余重置次数为" + std::to_string(allowed - resetCount) + " ,是否确认重置星座副本?"};
  if (vipLevel < kHighestVip) {
    // A higher level is worth naming only if it grants more than was already used. With 2 resets
    // used, a next row granting 2 is passed over and a later one granting 3 is named, with its
    // full 3 in the text.
    for (const auto& r : rows)
      if (r && r->vipLevel > vipLevel && r->starPve > resetCount)
        return {ResetAnswer::Kind::NextVip,
                "Vip" + std::to_string(r->vipLevel) + "可重置" + std::to_string(r->starPve) + "次"};
    return {ResetAnswer::Kind::HighestVip, "VIP已经是最大等级，无法在进行重置"};
  }
  return {ResetAnswer::Kind::UsedUp, "重置次数已用完，无法在进行重置"};
}

}  // namespace StarRules

void StarpveController::OnShow() {
  EasyBaseController<StarpveView>::OnShow();
  // If the view is not active the stored action is left in place, since ExecuteBattleBackAction is
  // what clears it.
  if (view && view->isActiveAndEnabled()) view->ExecuteBattleBackAction();
}

// --- one card ---

void StarCardView::BlackWhite::ToGray(Node& go) {
  go.Walk([](Node& n) {
    if (Sprite* s = n.GetComponent<Sprite>()) {
      s->SetColor(kGrey);
      Log::i("gray:" + n.name);
    }
    if (Label* l = n.GetComponent<Label>()) {
      l->SetOutline(2, kGrey);
      Log::i("gray:" + n.name);
    }
  });
}

void StarCardView::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &StarCardView::BtnOnClick});
  // The picture on the face is an icon with a button of its own: a tap on it is a tap on the card.
  if (Node* pic = Part("pi"))
    if (Button* b = pic->GetComponent<Button>()) b->OnClick({this, &StarCardView::BtnOnClick});
}

// A part missing from the card's template is skipped silently.
void StarCardView::Show(const char* name, bool on) const {
  if (Node* n = Part(name)) n->SetActive(on);
}

// Used both to fill a fresh clone and to refresh a card already on the board, so it may run many
// times on one view. A null card stores the links and leaves the look as it was.
void StarCardView::Init(StarpveView* view, Ptr<StarCard> card, int32_t cardIndex) {
  superView = Ref<StarpveView>(view);
  sc = std::move(card);
  index = cardIndex;
  if (!sc) return;
  const int32_t s = sc->state;
  if (s == StarCard::STATE_OPEN || s == StarCard::STATE_LOSE || s == StarCard::STATE_WIN ||
      s == StarCard::STATE_CLEAN) {
    Show("front", true);
    // The order matters: the effect goes on for each of these states but a win, then ShowFront
    // switches it off again for a bomb and CheckStatus for a cleaned card.
    Show("FxBattle", s != StarCard::STATE_WIN);
    StartRoutine(ShowFront(Ref<StarCardView>(this)));
  } else {
    Show("front", false);
    CheckStatus();
  }
}

// Turns the server's state into the status that decides what a tap does. An opened battle card
// becomes OPEN_FOR_FIGHT while any other opened card is already GOT. A lost fight stays
// OPEN_FOR_FIGHT, so the player can try again. An unknown state keeps the previous status.
void StarCardView::CheckStatus() {
  if (!sc) return;
  const bool battle = sc->type == StarCard::TYPE_BATTLE;
  switch (sc->state) {
    case StarCard::STATE_CLOSE:
      status = CardStatus::CLOSED;
      break;
    case StarCard::STATE_OPEN:
      status = battle ? CardStatus::OPEN_FOR_FIGHT : CardStatus::GOT;
      if (battle) frontHighlight = true;
      break;
    case StarCard::STATE_LOSE:
      status = CardStatus::OPEN_FOR_FIGHT;
      frontHighlight = true;
      break;
    case StarCard::STATE_WIN:
      status = CardStatus::GOT;
      if (battle) Show("battleVictory", true);
      break;
    case StarCard::STATE_CLEAN:
      status = CardStatus::CLEANED;
      Show("trClean", true);
      Show("FxBattle", false);
      Log::i("CLEAN");
      break;
    case StarCard::STATE_OFF:
      status = CardStatus::CLOSED_BROKE;
      BlackWhite::ToGray(node());
      Log::i("CLEAN");
      break;
    default:
      break;
  }
}

// Static, with the card passed as a Ref, because the card may be destroyed during the wait; self
// has to be tested again after it.
Routine StarCardView::ShowFront(Ref<StarCardView> self) {
  if (!self || !self->sc) co_return;
  self->CheckStatus();
  // This reference is read only before the wait. A reply arriving meanwhile may replace sc.
  const StarCard& c = *self->sc;
  PropItem* pi = nullptr;
  if (Node* pic = self->Part("pi")) pi = pic->GetComponent<PropItem>();
  if (c.type == StarCard::TYPE_BATTLE) {
    SpriteName(self->Part("topIcon"), "icon_battle");
    // A model of 0 means no boss was found for the gate, and the picture is then left as it is.
    if (const int32_t model = self->GetModelId(); model > 0 && pi) pi->InitHeadIconTexture(std::to_string(model));
    self->Show("goPiece", false);
  } else if (c.type == StarCard::TYPE_BOMB) {
    SpriteName(self->Part("topIcon"), "icon_shit");
    if (pi) pi->InitTexture(std::string("icon_bomb"));
    self->Show("FxBattle", false);
    self->Show("goPiece", false);
  } else {
    SpriteName(self->Part("topIcon"), "icon_lucy");
    if (pi) pi->InitTextureWithoutGD(c.goodsId);
  }
  LabelText(self->Part("cardName"), c.name);
  Node* stars = self->Part("grid");
  if (stars && self->superView) {
    // The old stars go first, since this routine runs again on the same card after a reply or a
    // fight.
    GameTool::DeletChild(stars);
    for (int32_t k = 0; k < c.starNum; ++k) Node::Instantiate(*self->superView->starGo, stars)->SetActive(true);
  }
  co_await Seconds(kFaceWait);
  if (!self) co_return;
  if (stars)
    if (LayoutGroup* g = stars->GetComponent<LayoutGroup>()) g->Reposition();
  self->EnableHighlight();
}

void StarCardView::EnableHighlight() {
  if (Node* f = Part("front")) ChangeBackGround(*f, frontHighlight);
  if (Node* b = Part("back")) ChangeBackGround(*b, backHighlight);
}

// The node's own name picks the picture set, and any name but "back" counts as the face. A
// highlighted face gets card_front_02, a plain back card_back_01.
void StarCardView::ChangeBackGround(Node& go, bool highlight) {
  const bool back = go.name == "back";
  SpriteName(&go, std::string(back ? "card_back_0" : "card_front_0") + (highlight ? "2" : "1"));
}

void StarCardView::SetBackFrame(bool b) { SpriteName(Part("back"), b ? "card_back_02" : "card_back_01"); }

// The face's frame belongs to the face: a stunt's target shows it on its turned side. A plain frame gives the face
// back its own look, so a battle card waiting for its fight keeps its highlight when the frames are cleared.
void StarCardView::SetFrontFrame(bool b) {
  SpriteName(Part("front"), b || frontHighlight ? "card_front_02" : "card_front_01");
}

int32_t StarCardView::GetGateId() const { return StarRules::GateOf(PlayerLevel(), sc ? sc->starNum : 0); }

// The boss is the first role listed for the card's gate, so the picture follows the player's level
// as well as the card's stars. Returns 0 when there is none.
int32_t StarCardView::GetModelId() const {
  const int32_t gate = GetGateId();
  for (const auto& npc : XmlSysConfig::NcpRoleList())
    if (npc && npc->gateId == gate) return npc->modelId;
  return 0;
}

// Cards that are won, cleaned or switched off match neither branch and ignore the tap.
void StarCardView::BtnOnClick() {
  if (status == CardStatus::OPEN_FOR_FIGHT)
    DoFight();
  else if (status == CardStatus::CLOSED)
    ClickTurn();
}

void StarCardView::ClickTurn() {
  if (!superView) return;
  auto back = Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>>(
      this, [this](Ptr<PlayerStar> ps, std::vector<Ptr<Award>> list) { OpenBack(ps, std::move(list)); });
  // The guide has requests of its own, and the chosen stunt is not sent with them. Card 0 gives
  // the lucky card and the other cards give a battle. The reply takes the same way back as a
  // normal one.
  if (isNewBeiGuideShow) {
    if (index == 0)
      ReqPlayerStar().NewbieGuideOpenLucky(back);
    else
      ReqPlayerStar().NewbieGuideOpenBattle(back);
    return;
  }
  ReqPlayerStar().Open(back, index, superView->selectedStunt);
}

// The stunt chosen on the board decides the route: help asks for a friend first, clear opens the
// card again with that stunt, and anything else starts the fight at once, doubled if the double
// stunt is chosen.
void StarCardView::DoFight() {
  if (!superView) return;
  const int32_t stunt = superView->selectedStunt;
  if (stunt == PlayerStar::STUNT_HELP) {
    Ref<StarCardView> self(this);
    // Parked in the view until a friend is picked in the list. It holds a Ref because the view may
    // keep it longer than this card lives.
    superView->HelpFight = [self](int64_t id) {
      if (self) self->HelpMeFight(id);
    };
    Ref<StarpveView> view = superView;
    ReqPlayerStar().Help(Callback<std::vector<Ptr<OtherPlayer>>>(this, [view](std::vector<Ptr<OtherPlayer>> list) {
      if (view) view->ShowSelectFriend(std::move(list));
    }));
    return;
  }
  if (stunt == PlayerStar::STUNT_CLEAR) {
    // A clear is answered like an opened card. OpenBack tells it apart by the cleaned state in the
    // reply.
    ReqPlayerStar().Open(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>>(
                             this, [this](Ptr<PlayerStar> ps, std::vector<Ptr<Award>> list) { OpenBack(ps, list); }),
                         index, PlayerStar::STUNT_CLEAR);
    return;
  }
  ReqPlayerStar().StartFight(
      Callback<Ptr<BattlePosInfo>, std::vector<Ptr<PlayerPet>>>(
          this, [this](Ptr<BattlePosInfo> bpi, std::vector<Ptr<PlayerPet>> pets) { BattleBack(bpi, std::move(pets)); }),
      index, 0, stunt == PlayerStar::STUNT_DOUBLE);
}

void StarCardView::HelpMeFight(int64_t playerId) {
  ReqPlayerStar().StartFight(
      Callback<Ptr<BattlePosInfo>, std::vector<Ptr<PlayerPet>>>(
          this, [this](Ptr<BattlePosInfo> bpi, std::vector<Ptr<PlayerPet>> pets) { BattleBack(bpi, std::move(pets)); }),
      index, playerId, false);
}

void StarCardView::BattleBack(Ptr<BattlePosInfo> bpi, std::vector<Ptr<PlayerPet>> listPet) {
  if (!superView || !bpi) return;
  Ref<StarCardView> self(this);
  // Stored before the fight is handed over, since leaving the stage is what leads to the OnShow
  // that runs it.
  superView->battleBackAction = [self] {
    if (self) self->StartRoutine(ShowFront(self));
  };
  // One static list serves all cards, so each fight reply replaces the helper's pets of the one
  // before.
  HelpPlayerPet = std::move(listPet);
  if (!StageBattle::slots.start) {
    Log::e("constellation fight: no battle to hand the fight to");
    return;
  }
  StageBattle::slots.start(bpi, GetGateId(), index, StageBattle::kPveStarPve);
}

void StarCardView::OpenBack(Ptr<PlayerStar> ps, std::vector<Ptr<Award>> list) {
  if (!ps || !superView) return;
  gotAward = std::move(list);
  Log::i("listsize:" + std::to_string(gotAward.size()));
  // Taken before ShowFront runs CheckStatus, which overwrites it. The test below needs to know
  // whether the card was already face up.
  const CardStatus was = status;
  // Comes before the turn, because PutCardBack compares the new board with the previous one that
  // this call saves.
  superView->BackShowInfo(ps, index);
  if (size_t(index) < ps->cardList.size()) sc = ps->cardList[size_t(index)];
  // This card already shows its face. turn() flips the face's visibility, so turning it would hide
  // the face; it is greyed and marked where it lies instead.
  if (sc && sc->state == StarCard::STATE_CLEAN && was == CardStatus::OPEN_FOR_FIGHT) {
    BlackWhite::ToGray(node());
    Show("FxBattle", false);
    StartRoutine(SetCleanTween(Ref<StarCardView>(this)));
    return;
  }
  StartRoutine(ShowFront(Ref<StarCardView>(this)));
  TurnCard();
}

void StarCardView::TurnCard() {
  // Stays up for the whole turn. PutCardBack lowers it, or GameOver after a bomb.
  if (superView) superView->SetCollider(true);
  node().SetLocalEulerAngles({0, 0, 0});
  Tweens::LocalRotateTo(node(), kEdgeOn, kTurnOut).OnComplete(Callback<>(this, [this] { turn(); }));
}

void StarCardView::turn() {
  // A toggle, not a set: it relies on the face being hidden when the turn begins.
  if (Node* f = Part("front")) f->SetActive(!f->activeSelf());
  Tweens::LocalRotateTo(node(), Vec3{0, 0, 0}, kTurnIn).OnComplete(Callback<>(this, [this] {
    if (sc && sc->type == StarCard::TYPE_BOMB) {
      Show("FxBoom", true);
      if (superView) superView->SetAllFrame(false);
      StartRoutine(GameOver(Ref<StarCardView>(this)));
      return;
    }
    PutCardBack();
  }));
}

// The end of a turn that was not a bomb. Frames are wiped first, then drawn again for a stunt
// still chosen, and CheckEffectUsed wipes them once more if a stunt has just been spent.
void StarCardView::PutCardBack() {
  Log::i("PutCardBack");
  if (!superView) return;
  superView->CheckCardList();
  StartRoutine(ShowFx(Ref<StarCardView>(this)));
  superView->SetAllFrame(false);
  superView->SetCollider(false);
  const int32_t s = superView->selectedStunt;
  // Each value is a single stunt bit. ResetStunt has already set a spent stunt back to 0 when the
  // reply came in, so 0 here leaves the board plain.
  if (s == 1 || s == 2 || s == 4 || s == 8) superView->ChackCardState(true);
  superView->CheckEffectUsed();
  if (!gotAward.empty()) {
    std::vector<AwardItem> shown = ToAwardItems(gotAward);
    // The board's title sits under the top bar: the pop-up lays its box over it.
    if (Node* title = superView ? superView->node().Find("ribbon") : nullptr)
      MessageItemController::Get().ShowOver(*title, shown);
    else
      MessageItemController::Get().Show(shown);
  }
}

Routine StarCardView::ShowFx(Ref<StarCardView> self) {
  self->Show("FxTurnBack", true);
  co_await Seconds(kFxWait);
  if (!self || !self->sc) co_return;
  if (self->sc->state == StarCard::STATE_WIN || self->sc->type == StarCard::TYPE_BOMB) co_return;
  // A cleaned card gets its mark 0.3 + 0.5 = 0.8 seconds after the turn.
  if (self->sc->state == StarCard::STATE_CLEAN)
    self->StartRoutine(SetCleanTween(self));
  else
    self->Show("FxBattle", true);
}

Routine StarCardView::SetCleanTween(Ref<StarCardView> self) {
  co_await Seconds(kCleanWait);
  if (self) self->Show("trClean", true);
}

// The game ends with the board shown again; the blocker raised for the turn comes down with it.
Routine StarCardView::GameOver(Ref<StarCardView> self) {
  co_await Seconds(kOverWait);
  if (!self || !self->superView) co_return;
  // Uses the board that OpenBack stored from the same reply, so no further request is sent.
  self->superView->ResetCardViewData();
  self->superView->SetCollider(false);
  MessageController::Get().Show("游戏结束");
}

// --- the stage ---

void StarpveView::InitView() {
  // cardGo, starGo and friendGo are patterns to clone. They stay hidden, so each clone has to be
  // activated by itself.
  for (Node* n : {cardGo.get(), starGo.get(), friendGo.get(), friendPanel.get(), tipsArea.get(), colliderObj.get()})
    n->SetActive(false);
  doubleBtn->OnClick({this, &StarpveView::OnClickDouble});
  clearBtn->OnClick({this, &StarpveView::OnClickClear});
  helpBtn->OnClick({this, &StarpveView::OnClickHelp});
  resetBtn->OnClick({this, &StarpveView::OnClickReset});
  closeFriendButton->OnClick({this, &StarpveView::ClosePanel});
  Ref<StarpveView> self(this);
  ReqPlayerStar().Query(Callback<Ptr<PlayerStar>>(this, [self](Ptr<PlayerStar> star) {
    if (self) self->ShowInfo(star);
  }));
}

// Takes both the first query's reply and the reply to a reset. An empty reply keeps the board
// already on screen.
void StarpveView::ShowInfo(Ptr<PlayerStar> star) {
  if (!star) {
    Log::e("constellation stage: the reply holds no board");
    return;
  }
  cardList = star->cardList;
  ps = star;
  // cardList and ps must be set by now: BuildBoard reads the cards, and its ResetStunt reads the
  // stunt bits.
  StartRoutine(BuildBoard(Ref<StarpveView>(this)));
  StageGuide::OpenLesson(kStarGuide);
  if (StageGuide::OverlayExists()) StageGuide::Register("starpveView", this);
}

// viewList[i] must show cardList[i], as the other methods pair them by index. The card pattern
// therefore needs a StarCardView; a clone without one would shift the later views by one place.
Routine StarpveView::BuildBoard(Ref<StarpveView> self) {
  self->viewList.clear();
  GameTool::DeletChild(self->grid.get());
  for (size_t i = 0; i < self->cardList.size(); ++i) {
    Ref<Node> card = Node::Instantiate(*self->cardGo, self->grid.get());
    card->name = "card" + std::to_string(i + 1);
    card->SetActive(true);
    if (StarCardView* v = card->GetComponent<StarCardView>()) {
      v->Init(self.get(), self->cardList[i], int32_t(i));
      self->viewList.push_back(Ref<StarCardView>(v));
    }
  }
  if (LayoutGroup* g = self->grid->GetComponent<LayoutGroup>()) g->Reposition();
  self->ResetStunt();
  co_await NextFrame();
}

// Swaps the data and repaints the stunt buttons, but leaves the other cards' look until the turn
// ends. The old board must move to lastPlayerStar before ps is replaced, and star must not be
// null; OpenBack checks that.
void StarpveView::BackShowInfo(Ptr<PlayerStar> star, int32_t) {
  lastPlayerStar = ps;
  ps = star;
  cardList = star->cardList;
  ResetStunt();
}

void StarpveView::ResetCardViewData() {
  for (size_t i = 0; i < viewList.size() && i < cardList.size(); ++i)
    if (viewList[i]) viewList[i]->Init(this, cardList[i], int32_t(i));
}

// Returns false as long as no card has been opened, for there is no earlier board to compare with.
bool StarpveView::CheckCardList() {
  if (!lastPlayerStar) return false;
  StartRoutine(ResetCardInfo(Ref<StarpveView>(this)));
  return true;
}

Routine StarpveView::ResetCardInfo(Ref<StarpveView> self) {
  auto turned = [](const Ptr<PlayerStar>& p) {
    return p ? std::count_if(p->cardList.begin(), p->cardList.end(), [](const auto& c) { return c && Turned(*c); }) : 0;
  };
  // Fewer turned cards than before means a new board was dealt: going from 7 to 0 redraws every
  // card, while 4 to 5 is an ordinary turn and does not.
  if (turned(self->ps) < turned(self->lastPlayerStar)) self->ResetCardViewData();
  co_await EndOfFrame();
  // Cards switched off by the reply are greyed one per frame. self is tested on each pass because
  // the view may go away between frames.
  for (size_t i = 0; self && i < self->cardList.size(); ++i) {
    if (!self->cardList[i] || self->cardList[i]->state != StarCard::STATE_OFF) continue;
    if (i < self->viewList.size() && self->viewList[i])
      self->viewList[i]->Init(self.get(), self->cardList[i], int32_t(i));
    co_await EndOfFrame();
  }
}

void StarpveView::SetAllFrame(bool b) {
  for (const auto& v : viewList)
    if (v) {
      v->SetFrontFrame(b);
      v->SetBackFrame(b);
    }
}

// Marks what the chosen stunt can act on. The first open battle card takes the frame alone; only
// when there is none do the closed cards get it on their backs. Passing false removes it by the
// same choice.
void StarpveView::ChackCardState(bool state) {
  for (size_t i = 0; i < cardList.size() && i < viewList.size(); ++i) {
    const auto& c = cardList[i];
    if (c && c->type == StarCard::TYPE_BATTLE && c->state == StarCard::STATE_OPEN) {
      if (viewList[i]) viewList[i]->SetFrontFrame(state);
      return;
    }
  }
  for (size_t i = 0; i < cardList.size() && i < viewList.size(); ++i)
    if (cardList[i] && cardList[i]->state == StarCard::STATE_CLOSE && viewList[i]) viewList[i]->SetBackFrame(state);
}

void StarpveView::CheckEffectUsed() {
  if (!ps) return;
  const std::pair<int32_t, bool*> order[] = {{PlayerStar::STUNT_DOUBLE, &isDoubleUsed},
                                             {PlayerStar::STUNT_HELP, &isHelpUsed},
                                             {PlayerStar::STUNT_CLEAR, &isClearUsed},
                                             {PlayerStar::STUNT_RESET, &isResetUsed}};
  // Each flag lets a spent stunt wipe the frames once; later turns find it set and leave them
  // alone.
  for (const auto& [bit, seen] : order)
    if ((ps->stuntState & bit) && !*seen) {
      SetAllFrame(false);
      *seen = true;
    }
}

void StarpveView::ShowTips(bool show) {
  Node& panel = *tipsArea;
  if (show) {
    panel.SetLocalScale({0, 0, 1});
    panel.SetActive(true);
    Tweens::ScaleTo(panel, 1.0f, kTipsSeconds);
    return;
  }
  // Hiding a hidden panel does nothing. Otherwise the panel stays active until it has shrunk, so
  // that the tween can be seen.
  if (!panel.activeSelf()) return;
  Ref<Node> target(&panel);
  Tweens::ScaleTo(panel, 0.0f, kTipsSeconds).OnComplete(Callback<>(this, [target] {
    if (target) target->SetActive(false);
  }));
}

// The picture's name must end in one digit for the button's state: 1 at rest, 2 chosen, 3 spent. A
// name such as "x1" becomes "x2" when the stunt is chosen.
void StarpveView::ChangeBtnEffect(Button& u, int plus) {
  std::string name = u.normalSprite;
  if (name.empty())
    if (Sprite* s = u.node().GetComponent<Sprite>()) name = s->spriteName();
  if (name.empty()) return;
  name = name.substr(0, name.size() - 1) + std::to_string(plus);
  if (plus == 3) {
    ChapterHelper::ChangeButtonSprite(u, name);
    return;
  }
  u.pressedSprite = u.disabledSprite = "";
  RestingSprite(u, name);
}

// Repaints the buttons from the server's stunt bits and drops the selection if its stunt is spent.
// The button in except is skipped because toggleDisplay has just painted it.
void StarpveView::ResetStunt(Button* except) {
  if (!ps) return;
  const std::pair<Button*, int32_t> buttons[] = {{doubleBtn.get(), PlayerStar::STUNT_DOUBLE},
                                                 {resetBtn.get(), PlayerStar::STUNT_RESET},
                                                 {clearBtn.get(), PlayerStar::STUNT_CLEAR},
                                                 {helpBtn.get(), PlayerStar::STUNT_HELP}};
  for (const auto& [b, bit] : buttons) {
    if (b == except) continue;
    if (ps->stuntState & bit) {
      ChangeBtnEffect(*b, 3);
      if (selectedStunt == bit) selectedStunt = 0;
    } else {
      ChangeBtnEffect(*b, bit == selectedStunt ? 2 : 1);
    }
  }
}

// A first tap on double shows the tip, chooses the stunt and frames its targets; a second tap
// hides the tip, clears both fields and removes the frames. A spent stunt affects the tip alone
// and returns false, so ChooseStunt leaves the buttons as they are.
bool StarpveView::toggleDisplay(int32_t buttonStunt, Button& uib) {
  ShowTips(buttonStunt != lastClickedStunt);
  lastClickedStunt = buttonStunt;
  if (ps && (ps->stuntState & buttonStunt)) return false;
  if (buttonStunt == selectedStunt) {
    ChackCardState(false);
    selectedStunt = 0;
    lastClickedStunt = 0;
    ChangeBtnEffect(uib, 1);
  } else {
    ChackCardState(true);
    selectedStunt = buttonStunt;
    ChangeBtnEffect(uib, 2);
  }
  return true;
}

void StarpveView::ChooseStunt(int32_t stunt, Button& button) {
  const StarRules::Tips tips = StarRules::TipsOf(stunt);
  yellowLabel->SetText(tips.yellow);
  whiteLabel->SetText(tips.white);
  if (toggleDisplay(stunt, button)) ResetStunt(&button);
}

void StarpveView::OnClickReset() {
  const StarRules::Tips tips = StarRules::TipsOf(PlayerStar::STUNT_RESET);
  // Reset keeps no selection, so the label's text tells whether its tip is open. That is why the
  // text is emptied when the tip is hidden.
  const bool shown = yellowLabel->text().find("重置") != std::string::npos;
  yellowLabel->SetText(tips.yellow);
  whiteLabel->SetText(tips.white);
  if (shown) {
    ShowTips(false);
    yellowLabel->SetText("");
  } else {
    ShowTips(true);
  }
  // A spent reset still toggles its tip above, but asks nothing.
  if (!ps || (ps->stuntState & PlayerStar::STUNT_RESET)) return;
  const auto user = UserInstance::UserData();
  const StarRules::ResetAnswer a = StarRules::ResetAnswerFor(user ? user->vipLevel : 0, ps->resetCount);
  Ref<StarpveView> self(this);
  switch (a.kind) {
    case StarRules::ResetAnswer::Kind::Upgrade:
      MessageController::Get().Show("", a.text, "查看VIP", "取消", Callback<>([] { GlobalManager::GoToCharget(); }),
                                    {});
      break;
    case StarRules::ResetAnswer::Kind::Confirm:
      MessageController::Get().Show(
          "", a.text,
          Callback<>(this,
                     [self] {
                       if (!self) return;
                       ReqPlayerStar().Reset(Callback<Ptr<PlayerStar>>(self.get(), [self](Ptr<PlayerStar> s) {
                         if (self) self->ShowInfo(s);
                       }));
                     }),
          {});
      break;
    default:
      MessageController::Get().Show(a.text);
      break;
  }
  ResetStunt();
}

void StarpveView::ShowSelectFriend(std::vector<Ptr<OtherPlayer>> list) {
  friendShrink_.EasyTurnIn(*friendPanel);
  topTip->SetActive(false);
  GameTool::DeletChild(friendGrid.get());
  noFriends->SetActive(list.empty());
  for (const auto& p : list) {
    if (!p) continue;
    Ref<Node> row = Node::Instantiate(*friendGo, friendGrid.get());
    // The row's name carries the friend's id; HelpMeFight reads it back from there.
    row->name = std::to_string(p->playerId);
    row->SetActive(true);
    LabelText(row->FindDeep("Label_Name"), "[5d411d]" + p->name);
    LabelText(row->FindDeep("Label_Level"), "[a36e1e]Lv" + std::to_string(p->level));
    LabelText(row->FindDeep("Label_fighting"), "[2f2117]" + std::to_string(p->fighting));
    if (Node* team = row->FindDeep("TeamIcon")) {
      size_t child = 0;
      // Of a longer team, just the first kMostHelperHeroes entries are looked at: 6 out of 8.
      const size_t heroes = std::min<size_t>(p->list.size(), kMostHelperHeroes);
      for (size_t k = 0; k < heroes && child < team->children().size(); ++k) {
        Node& slot = *team->children()[child];
        slot.SetActive(true);
        if (!p->list[k]) continue;  // the slot shows unfilled and the next hero takes it
        if (HeadInfo* head = slot.GetComponent<HeadInfo>()) head->Init(p->list[k].get());
        ++child;
      }
    }
    Node* rowNode = row.get();
    if (Button* b = row->GetComponent<Button>())
      b->OnClick(Callback<>(this, [this, rowNode] { HelpMeFight(*rowNode); }));
  }
  if (LayoutGroup* g = friendGrid->GetComponent<LayoutGroup>()) g->Reposition();
}

void StarpveView::HelpMeFight(Node& go) {
  const int64_t id = std::strtoll(go.name.c_str(), nullptr, 10);
  // Runs the action left by the card that asked for help, which starts that card's fight with this
  // friend.
  if (HelpFight) HelpFight(id);
  ClosePanel();
}

void StarpveView::ClosePanel() {
  friendShrink_.EasyTurnOut(*friendPanel);
  topTip->SetActive(true);
}

void StarpveView::SetCollider(bool on) { colliderObj->SetActive(on); }

// Plays a tap for the guide. The flag has to be set before BtnOnClick, as ClickTurn reads it to
// choose the guide's requests. The card's status still decides whether the tap does anything.
void StarpveView::TouchCard(int32_t index) {
  if (index < 0 || size_t(index) >= viewList.size() || !viewList[size_t(index)]) return;
  StarCardView& v = *viewList[size_t(index)];
  v.isNewBeiGuideShow = true;
  v.newBeiGuideStep = index;
  v.BtnOnClick();
}

void StarpveView::ExecuteBattleBackAction() {
  if (!battleBackAction) return;
  // Moved out and cleared before the call, so it runs once and an action stored during the call is
  // not lost.
  auto action = std::move(battleBackAction);
  battleBackAction = nullptr;
  action();
}
