// The campaign: chapter progress, star boxes, sweeps and elite resets, the record of a won gate fight, and the
// world rules and helpers a new player starts with. The gate rules follow the sample tables: ten gates a chapter,
// six energy a normal fight and twelve an elite one, three elite tries a gate a day, and as many elite resets a
// day as the VIP level, the n-th costing 50 × n diamonds.
#include "sandbox/handlers/Stages.h"

#include <algorithm>

#include <map>
#include "api/PushDefault.h"
#include "api/ReqBattle.h"
#include "api/ReqCareer.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPlayerStar.h"
#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// FillStageWorld sends the same three numbers to the client, so the costs and tries it is told
// match those charged here.
constexpr int32_t kVitNormal = 6, kVitElite = 12, kEliteDaily = 3;
constexpr int32_t kResetPrice = 50;
constexpr int32_t kTriesSpent = 31007;  // the day's elite tries of the gate are spent
constexpr int32_t kVipTooLow = 10035;   // the VIP level allows no more resets
// Indexed by the number of boxes already received. The last one needs all 30 stars, ten gates at
// three each.
constexpr int32_t kBoxStars[] = {9, 21, 30};
// Indexed by the gate number modulo 6, so the length has to match the divisor in the gate loot
// query.
constexpr int32_t kDropItems[] = {101, 103, 110, 113, 116, 117};

// Creates the career on first use, so extra.career is not null after this call.
PlayerCareer& Career(SandboxCall& c) {
  auto& extra = c.extra();
  if (!extra.career) extra.career = MakePtr<PlayerCareer>();
  return *extra.career;
}

// Returns null for a gate without a recorded win. The pointer is to the record itself, not to a
// place in the list, so it holds when the list grows.
SectionInfo* Fought(SandboxCall& c, int32_t gateId) {
  for (auto& s : Career(c).careerInfo)
    if (s && s->gateId == gateId) return s.get();
  return nullptr;
}

// Finds or creates the gate's row in the daily list, so even a mere check adds one. The side
// stages count their tries in the same list under their own gate ids. The reference is to the
// record and stays good when further rows are added.
GateTry& TriesOf(SandboxCall& c, int32_t gateId) {
  auto& list = DailyOf(c).careerTry;
  for (auto& t : list)
    if (t && t->gateId == gateId) return *t;
  auto t = MakePtr<GateTry>();
  t->gateId = gateId;
  list.push_back(t);
  return *t;
}

// A gate not yet won counts as 0 stars, so a caller needs no check of its own for a missing
// record.
int32_t StarsOf(SandboxCall& c, int32_t gateId, bool elite) {
  const SectionInfo* s = Fought(c, gateId);
  return s ? (elite ? s->eliteStar : s->star) : 0;
}

// Gate ids run through ten gates a chapter and a hundred a season: season 1 chapter 1 covers 1 to
// 10, season 2 chapter 3 covers 121 to 130. Gates not won add nothing, and ten gates of three
// stars give the highest sum, 30.
int32_t ChapterStars(SandboxCall& c, int32_t season, int32_t chapter, bool elite) {
  const int32_t first = (season - 1) * 100 + (chapter - 1) * 10 + 1;
  int32_t sum = 0;
  for (int32_t g = first; g < first + 10; ++g) sum += StarsOf(c, g, elite);
  return sum;
}

// The experience awards of loot that no fight shares out (a sweep's): each hero of the line-up gains them.
void GiveLineUpExp(SandboxCall& c, const std::vector<Ptr<Award>>& loot) {
  // The awards are summed first, and each hero then gets the full sum, not a share of it. Entries
  // of other types are passed over, so the whole loot list can be handed in.
  int64_t exp = 0;
  for (const auto& a : loot)
    if (a && a->type == Award::TYPE_ROLE_EXP) exp += a->num;
  for (PlayerRole* hero : LineUpHeroes(c.extra())) AddHeroExp(c.extra(), *hero, exp, c.player().level);
}

// The gate's loot as its row gives it: gold and experience by gate, a material, an experience bottle and a hero
// fragment.
Ptr<BattleField> SweptFight(SandboxCall& c, int32_t gateId, bool elite) {
  // Pays out one sweep and describes it as a won fight. It neither checks nor charges, so
  // CheckSweeps and Spend have to run before it.
  auto bf = MakePtr<BattleField>();
  bf->terminal = true;
  bf->result = MakePtr<BattleResult>();
  BattleResult& r = *bf->result;
  r.leftWin = true;
  r.star = 3;
  const GateAward row = GateRowAward(c, gateId, elite ? 1 : 0);
  r.gold = row.gold;
  r.exp = row.exp;
  // The hero experience goes into the list as an award because GiveLineUpExp reads it from there.
  r.list.push_back(MakeAward(Award::TYPE_ROLE_EXP, 0, row.roleExp));
  // GiveGateItems has already put the items into the bag; they join the list only to be shown, and
  // giving them again would pay double.
  for (auto& a : GiveGateItems(c, row)) r.list.push_back(a);
  c.player().gold += r.gold;
  // As after a fight, the team rises first, so its heroes can rise as far as its new level.
  AddTeamExp(c.player(), r.exp, c.nowSeconds);
  GiveLineUpExp(c, r.list);
  return bf;
}

// Checks one sweep of a gate before anything changes, then spends its energy and, in elite mode, a try.
void CheckSweeps(SandboxCall& c, int32_t gateId, bool elite, int32_t count) {
  // A count below 1 has to be stopped first, because a negative one would make the cost negative
  // and pass the energy check.
  if (count < 1) Refuse(SandboxCode::kBadRequest, "no sweeps asked for");
  // This also stops a gate that was never won, since StarsOf gives 0 for it.
  if (StarsOf(c, gateId, elite) < 3) Refuse(GameCode::kNoThreeStars, "the gate is not won with three stars");
  const int32_t cost = (elite ? kVitElite : kVitNormal) * count;
  if (c.player().energy < cost) Refuse(GameCode::kNoEnergy, "not enough energy");
  // With one elite try used, two more sweeps make 3 and pass, while three make 4 and are refused.
  // This function deducts nothing; the callers follow it with Spend.
  if (elite && TriesOf(c, gateId).tryTime + count > kEliteDaily) Refuse(kTriesSpent, std::to_string(gateId) + ",");
}

// Charges for all the sweeps at once: two elite sweeps cost 24 energy and two tries. It trusts
// CheckSweeps to have run and has no floor of its own.
void Spend(SandboxCall& c, int32_t gateId, bool elite, int32_t count) {
  // Recovery is settled up to the present before the cost comes off the balance.
  RecoverEnergy(c.player(), c.nowSeconds);
  c.player().energy -= (elite ? kVitElite : kVitNormal) * count;
  if (elite) TriesOf(c, gateId).tryTime += count;
}

// A helper of the cast as his card shows him: his level, head and VIP, lending the first hero of his line-up at its
// level and grade.
Ptr<FriendHelpInfo> Helper(int64_t id, bool isFriend) {
  const CastMember* m = CastById(id);
  // Gives null for an id outside the cast or a member without an attack line-up. The helper list
  // can therefore hold null entries, and its readers test for them.
  if (!m || m->attack.empty()) return nullptr;
  const CastHero& hero = m->attack.front();
  auto f = MakePtr<FriendHelpInfo>();
  f->playerId = id;
  f->name = m->name;
  f->level = m->level;
  f->vipLevel = m->vip;
  f->head = m->head;
  f->isFriend = isFriend;
  f->role = MakePtr<TinyPlayerRole>();
  f->role->roleId = hero.roleId;
  f->role->level = hero.level;
  f->role->rebirth = hero.rebirth;
  f->role->fighting = OtherHeroFighting(hero.roleId, hero.level, hero.rebirth);
  return f;
}

// Tries are counted per side stage and day. The level count sets the length of the star list and
// the number of loot fields the challenge query fills.
constexpr int32_t kChallengeTries = 3, kChallengeLevels = 10;
// The side stage that pays gold; ChallengeLoot treats any other id as the experience stage.
constexpr int32_t kGoldStage = 10001;
constexpr int32_t kSmallExpCard = 121;
constexpr int32_t kNoTriesLeft = 31011;  // "挑战次数已用完，明天再来吧！"

// The side stages' best stars by account and stage, kept while the stand-in runs.
std::vector<int32_t>& ChallengeStars(SandboxCall& c, int32_t gateId) {
  auto& stars = c.kept.Get<std::map<std::pair<int64_t, int32_t>, std::vector<int32_t>>>();
  auto& list = stars[{c.account.id, gateId}];
  // Fills a new list with ten zeros and changes nothing later. The callers index it by mode, so
  // they must first make sure that mode lies between 0 and 9.
  list.resize(kChallengeLevels, 0);
  return list;
}

// What a level of a side stage brings: gold for the gold stage, experience for the other, more for harder levels.
std::vector<Ptr<Award>> ChallengeLoot(int32_t gateId, int32_t mode) {
  // Modes start at 0, so the factor is one higher. Mode 4 gives 10,000 gold and five of item 101
  // in the gold stage, or 4,000 experience and 1 + 4 / 3 = 2 cards in the other.
  const int32_t k = mode + 1;
  if (gateId == kGoldStage) return {MakeAward(Award::TYPE_GOLD, 0, 2000 * k), MakeAward(Award::TYPE_ITEM, 101, k)};
  return {MakeAward(Award::TYPE_ROLE_EXP, 0, 800 * k), MakeAward(Award::TYPE_ITEM, kSmallExpCard, 1 + mode / 3)};
}

// Both layouts in Deal must have this many entries.
constexpr int32_t kBoardCards = 10;
// The lowest id of a range: CardAward adds ten for each star of the card.
constexpr int32_t kStarFragment = 6990;  // the fragments of the constellation stage's lucky cards
constexpr int32_t kLuckyItems[] = {101, 102, 103, 110, 113};

// The day's constellation board by account, kept while the stand-in runs.
Ptr<PlayerStar>& StarBoard(SandboxCall& c) {
  // The pointer is null until Board has dealt once. It is returned by reference so that a reset
  // can put a new board in its place.
  auto& boards = c.kept.Get<std::map<int64_t, Ptr<PlayerStar>>>();
  return boards[c.account.id];
}

// Five lucky cards, three battle cards and two bombs, laid out by the deal's number.
Ptr<PlayerStar> Deal(int32_t deal) {
  // Even and odd deals take turns between the two layouts. A number here is stored as the card's
  // type and also picks its name, so it must stay within 0 to 2.
  static const int32_t kinds[][kBoardCards] = {{0, 1, 0, 2, 0, 1, 0, 0, 1, 2}, {1, 0, 0, 1, 2, 0, 1, 0, 2, 0}};
  static const char* kNames[] = {"幸运星", "守护星", "炸弹星"};
  auto board = MakePtr<PlayerStar>();
  for (int32_t i = 0; i < kBoardCards; ++i) {
    auto card = MakePtr<StarCard>();
    card->type = kinds[deal % 2][i];
    // Gives 1 to 5 stars, shifted by the deal: card 2 of deal 1 gets 1 + (6 + 1) % 5 = 3.
    card->starNum = 1 + (i * 3 + deal) % 5;
    card->name = kNames[card->type];
    // Cards that are not lucky hold 0, which CardAward replaces with item 101.
    card->goodsId = card->type == StarCard::TYPE_PASS ? kLuckyItems[i % 5] : 0;
    card->state = StarCard::STATE_CLOSE;
    board->cardList.push_back(card);
  }
  return board;
}

// Deals the first board on demand; after this call StarBoard is not null either.
PlayerStar& Board(SandboxCall& c) {
  auto& board = StarBoard(c);
  if (!board) board = Deal(0);
  return *board;
}

// The index comes from the client, so it is checked for sign before the conversion to size_t. The
// reference lasts only until a reset replaces the board.
StarCard& CardAt(SandboxCall& c, int32_t index) {
  auto& cards = Board(c).cardList;
  if (index < 0 || size_t(index) >= cards.size() || !cards[size_t(index)])
    Refuse(SandboxCode::kBadRequest, "no such card");
  return *cards[size_t(index)];
}

// Each stunt is a bit in stuntState, and 0 means that none was asked for. A second use is refused
// here, so callers run their own checks first, or a refused move would already have spent the
// stunt.
void UseStunt(SandboxCall& c, int32_t stunt) {
  if (stunt == 0) return;
  if (Board(c).stuntState & stunt) Refuse(GameCode::kStuntUsed, "the stunt is used today");
  Board(c).stuntState |= stunt;
}

std::vector<Ptr<Award>> CardAward(const StarCard& card, bool doubled) {
  // A lucky card of 3 stars, doubled, gives 6 of its item and 2 of fragment 6990 + 30 = 7020.
  const int32_t k = doubled ? 2 : 1;
  return {MakeAward(Award::TYPE_ITEM, card.goodsId ? card.goodsId : 101, card.starNum * k),
          MakeAward(Award::TYPE_ITEM, kStarFragment + 10 * std::min(card.starNum, 6), k)};
}

}  // namespace

// Creates the daily record on first use. It holds the tries per gate and the count of turned
// cards.
DailyInfo& DailyOf(SandboxCall& c) {
  auto& extra = c.extra();
  if (!extra.dailyInfo) extra.dailyInfo = MakePtr<DailyInfo>();
  return *extra.dailyInfo;
}

// Has to run before a star fight begins: it checks the card, spends the stunts asked for and
// returns the card's stars. EndStarFight then records the outcome.
int32_t CheckStarFight(SandboxCall& c, int32_t cardIndex, int64_t helpPlayerId, bool isDouble) {
  StarCard& card = CardAt(c, cardIndex);
  // A closed card or one that holds no battle offers no fight; a battle card already won or cleared is turned.
  if (card.type != StarCard::TYPE_BATTLE || card.state == StarCard::STATE_CLOSE)
    Refuse(SandboxCode::kBadRequest, "the card is no battle to fight");
  // A lost card can be fought again, but a stunt spent on the first attempt stays spent.
  if (card.state != StarCard::STATE_OPEN && card.state != StarCard::STATE_LOSE)
    Refuse(GameCode::kCardTurned, "the card is fought already");
  if (helpPlayerId != 0) UseStunt(c, PlayerStar::STUNT_HELP);
  if (isDouble) UseStunt(c, PlayerStar::STUNT_DOUBLE);
  return card.starNum;
}

// Turns the card to won or lost; only a win pays. The items go straight into the bag, and given,
// which may be null, merely collects them for display. It does not look at the card's state, so
// CheckStarFight must have passed before.
Ptr<PlayerStar> EndStarFight(SandboxCall& c, int32_t cardIndex, bool won, std::vector<Ptr<Award>>* given) {
  StarCard& card = CardAt(c, cardIndex);
  card.state = won ? StarCard::STATE_WIN : StarCard::STATE_LOSE;
  if (won)
    for (const auto& a : CardAward(card, false)) {
      c.GiveItem(a->itemId, a->num);
      if (given) given->push_back(a);
    }
  return StarBoard(c);
}

// Only compares the count. RecordChallengeWin and the side stage's wipe are what raise it.
void CheckChallengeTry(SandboxCall& c, int32_t gateId) {
  if (TriesOf(c, gateId).tryTime >= kChallengeTries) Refuse(kNoTriesLeft, "no tries left today");
}

std::vector<Ptr<Award>> RecordChallengeWin(SandboxCall& c, int32_t gateId, int32_t mode, int32_t stars) {
  // The range check comes before the star list is indexed; a mode outside it records nothing, uses
  // no try and gives no loot.
  if (mode < 0 || mode >= kChallengeLevels) return {};
  auto& best = ChallengeStars(c, gateId);
  // The better result stays, so winning again with fewer stars does not take a sweep away.
  best[size_t(mode)] = std::max(best[size_t(mode)], stars);
  TriesOf(c, gateId).tryTime += 1;
  auto loot = ChallengeLoot(gateId, mode);
  // Gold and items are credited here. Experience entries are only handed back in the loot, unlike
  // in the wipe, which gives them to the line-up itself.
  for (const auto& a : loot) {
    if (a->type == Award::TYPE_GOLD) c.player().gold += a->num;
    if (a->type == Award::TYPE_ITEM) c.GiveItem(a->itemId, a->num);
  }
  return loot;
}

void FillStageWorld(PlayerExtra& extra) {
  auto world = MakePtr<GameWorldConfig>();
  world->vitNormal = kVitNormal;
  world->vitElite = kVitElite;
  world->eliteDaily = kEliteDaily;
  world->worldLootAward = {MakeAward(Award::TYPE_ITEM, 101, 1), MakeAward(Award::TYPE_ITEM, 110, 1),
                           MakeAward(Award::TYPE_ITEM, 116, 1), MakeAward(Award::TYPE_DIAMOND, 0, 20)};
  extra.gameWorldConfig = world;
  // An existing list is left alone, because its entries carry the marks that MarkHelperUsed sets.
  if (extra.helpList.empty()) extra.helpList = {Helper(900001, true), Helper(900002, false)};
}

// A mode other than 1 reads the normal row. A missing row is logged and gives an empty award, so
// the win still stands but pays nothing.
GateAward GateRowAward(const SandboxCall& c, int32_t gateId, int32_t mode) {
  const auto row = c.gateAwards.find({gateId, mode == 1 ? 1 : 0});
  if (row != c.gateAwards.end()) return row->second;
  EngineLog::Warn("sandbox: gate " + std::to_string(gateId) + (mode == 1 ? " (elite)" : "") +
                  " has no row in the served gate table; its win pays no gold, experience or items");
  return {};
}

// Puts the items into the bag and returns them as awards for showing; the result must not be given
// a second time.
std::vector<Ptr<Award>> GiveGateItems(SandboxCall& c, const GateAward& award) {
  std::vector<Ptr<Award>> items;
  for (const auto& [id, num] : award.items) {
    c.GiveItem(id, num);
    items.push_back(MakeAward(Award::TYPE_ITEM, id, num));
  }
  return items;
}

// Records a won gate fight and charges for it, but does not pay the gate's loot.
void RecordCampaignWin(SandboxCall& c, int32_t gateId, int32_t mode, int32_t stars) {
  PlayerCareer& career = Career(c);
  SectionInfo* s = Fought(c, gateId);
  // The first win of a gate adds its row. The raw pointer stays good because the list keeps the
  // record alive.
  if (!s) {
    auto row = MakePtr<SectionInfo>();
    row->gateId = gateId;
    career.careerInfo.push_back(row);
    s = row.get();
  }
  const bool elite = mode == 1;
  if (elite) {
    // Stars and the furthest gate only rise: a one-star replay of a three-star gate keeps 3, and
    // winning gate 5 after gate 12 leaves the furthest at 12.
    s->eliteStar = std::max(s->eliteStar, stars);
    career.maxEliteGateId = std::max(career.maxEliteGateId, gateId);
  } else {
    s->star = std::max(s->star, stars);
    career.maxGateId = std::max(career.maxGateId, gateId);
  }
  RecoverEnergy(c.player(), c.nowSeconds);
  // The fight is already over, so too little energy cannot refuse it any more; a balance of 4 less
  // a cost of 6 ends at 0.
  c.player().energy = std::max(0, c.player().energy - (elite ? kVitElite : kVitNormal));
  if (elite) TriesOf(c, gateId).tryTime += 1;
}

void MarkHelperUsed(SandboxCall& c, int64_t helperId) {
  // An id of 0 or below stands for no helper and matches nothing. Only the entry just marked is
  // pushed, not the whole list.
  for (auto& f : c.extra().helpList)
    if (f && f->playerId == helperId && helperId > 0) {
      f->isHelp = true;
      c.Push(PushDefault::kPushFriendHelpOne, {f});
    }
}

void AddStageHandlers(GameCalls& calls) {
  calls.On(ReqCareer::kFindChapterCareer, [](SandboxCall& c) {
    // Called for its effect alone: it makes sure the career in the reply is not null.
    Career(c);
    return std::make_tuple(c.extra().career, DailyOf(c).careerTry);
  });
  calls.On(ReqCareer::kReceiveSectionBox, [](SandboxCall& c, int32_t season, int32_t chapter, int32_t mode) {
    const bool elite = mode == 1;
    PlayerCareer& career = Career(c);
    SectionBoxInfo* box = nullptr;
    for (auto& b : career.boxInfo)
      if (b && b->chapterId == season && b->sectionId == chapter) box = b.get();
    // One number holds both counts, the normal boxes in the units and the elite ones in the tens:
    // an award of 21 means one normal and two elite boxes received.
    const int32_t got = box ? (elite ? box->award / 10 : box->award % 10) : 0;
    // This also keeps the index into kBoxStars in range, so it must stay ahead of the star check.
    if (got >= 3) Refuse(GameCode::kAllReceived, "every box of the chapter is received");
    if (ChapterStars(c, season, chapter, elite) < kBoxStars[got]) Refuse(GameCode::kNothingToTake, "not enough stars");
    // The row is added only after both checks have passed, so a refused request leaves the list as
    // it was.
    if (!box) {
      auto b = MakePtr<SectionBoxInfo>();
      b->chapterId = season;
      b->sectionId = chapter;
      career.boxInfo.push_back(b);
      box = b.get();
    }
    box->award += elite ? 10 : 1;
    // The second elite box of chapter 2 has k = 2 and e = 2, which gives 500 × 2 × 2 × 2 = 4,000
    // gold, 40 diamonds and two of item 102.
    const int32_t k = got + 1, e = elite ? 2 : 1;
    std::vector<Ptr<Award>> awards = {MakeAward(Award::TYPE_GOLD, 0, 500 * chapter * k * e),
                                      MakeAward(Award::TYPE_DIAMOND, 0, 10 * k * e),
                                      MakeAward(Award::TYPE_ITEM, 102, k)};
    // The two lines rely on the order of the list above, with gold first and diamonds second.
    c.player().gold += awards[0]->num;
    c.player().diamond += awards[1]->num;
    c.GiveItem(102, k);
    return std::make_tuple(career.boxInfo, awards);
  });
  calls.On(ReqCareer::kResetGate, [](SandboxCall& c, int32_t gateId) {
    GateTry& tries = TriesOf(c, gateId);
    // VIP level 2 allows two resets a day; the refusal carries the number of the reset that was
    // asked for.
    if (tries.eliteResetCount >= c.player().vipLevel) Refuse(kVipTooLow, std::to_string(tries.eliteResetCount + 1));
    const int32_t price = kResetPrice * (tries.eliteResetCount + 1);
    if (c.player().diamond < price) Refuse(10009, "not enough diamonds");
    c.player().diamond -= price;
    tries.eliteResetCount += 1;
    // Only the tries go back to 0. The reset count stays, so the next reset costs more: 50, then
    // 100, then 150.
    tries.tryTime = 0;
    return DailyOf(c).careerTry;
  });
  calls.On(ReqPVEChallenge::kQueryChallengeInfo, [](SandboxCall& c, int32_t gateId) {
    auto ci = MakePtr<ChallengeInfo>();
    ci->gateId = gateId;
    ci->stars = ChallengeStars(c, gateId);
    ci->times = TriesOf(c, gateId).tryTime;
    // Entry i is the loot field of mode i, so the table needs as many entries as kChallengeLevels.
    std::vector<Ptr<Award>>* loots[] = {&ci->loots1, &ci->loots2, &ci->loots3, &ci->loots4, &ci->loots5,
                                        &ci->loots6, &ci->loots7, &ci->loots8, &ci->loots9, &ci->loots10};
    for (int32_t mode = 0; mode < kChallengeLevels; ++mode) *loots[mode] = ChallengeLoot(gateId, mode);
    return ci;
  });
  calls.On(ReqPVEChallenge::kWipe, [](SandboxCall& c, int32_t gateId, int32_t mode) {
    // The range is tested first, so the star list is not read out of bounds for a bad mode.
    if (mode < 0 || mode >= kChallengeLevels || ChallengeStars(c, gateId)[size_t(mode)] < 3)
      Refuse(GameCode::kNoThreeStars, "the level is not won with three stars");
    // The try is checked before it is counted and before anything is paid.
    CheckChallengeTry(c, gateId);
    TriesOf(c, gateId).tryTime += 1;
    auto bf = MakePtr<BattleField>();
    bf->terminal = true;
    bf->result = MakePtr<BattleResult>();
    bf->result->leftWin = true;
    bf->result->star = 3;
    for (const auto& a : ChallengeLoot(gateId, mode)) {
      bf->result->list.push_back(a);
      if (a->type == Award::TYPE_GOLD) c.player().gold += a->num;
      if (a->type == Award::TYPE_ITEM) c.GiveItem(a->itemId, a->num);
    }
    GiveLineUpExp(c, bf->result->list);
    return bf;
  });
  calls.On(ReqCareer::kQueryGateLoot, [](SandboxCall& c, int32_t goodsId) {
    // The sample gates drop a material by their number; the first chapter's bosses open their elite version.
    std::vector<Ptr<GateSimple>> gates;
    const int32_t max = Career(c).maxGateId;
    // Each matching gate adds a normal and an elite entry, so the limit of four means two gates:
    // item 103 stands at index 1 and gives gates 1 and 7.
    for (int32_t g = 1; g <= 100 && gates.size() < 4; ++g) {
      if (kDropItems[g % 6] != goodsId) continue;
      for (int32_t mode = 0; mode < 2; ++mode) {
        auto gate = MakePtr<GateSimple>();
        gate->gateId = g;
        gate->mode = mode;
        gate->star = StarsOf(c, g, mode == 1);
        gate->power = mode == 1 ? kVitElite : kVitNormal;
        // An elite gate opens once the last normal gate of its chapter is won: gate 7 needs 10 and
        // gate 13 needs 20. A normal gate is open up to one past the furthest win.
        gate->isOpen = mode == 1 ? max >= (g - 1) / 10 * 10 + 10 : g <= max + 1;
        gates.push_back(gate);
      }
    }
    return gates;
  });
  calls.On(ReqPlayerStar::kQuery, [](SandboxCall& c) {
    // Deals the board if there is none yet, so that StarBoard does not return null.
    Board(c);
    return StarBoard(c);
  });
  calls.On(ReqPlayerStar::kOpen, [](SandboxCall& c, int32_t cardIndex, int32_t stunt) {
    StarCard& card = CardAt(c, cardIndex);
    std::vector<Ptr<Award>> awards;
    if (stunt == PlayerStar::STUNT_CLEAR) {
      // Clearing works on a closed card or on an open battle. It pays nothing and does not count
      // as a turned card, and a bomb removed this way does not go off.
      if (card.state != StarCard::STATE_CLOSE &&
          !(card.type == StarCard::TYPE_BATTLE && card.state == StarCard::STATE_OPEN))
        Refuse(GameCode::kCardTurned, "the card cannot be cleared");
      UseStunt(c, stunt);
      card.state = StarCard::STATE_CLEAN;
      return std::make_tuple(StarBoard(c), awards);
    }
    // The state is checked before the stunt is spent, so a refused turn costs none.
    if (card.state != StarCard::STATE_CLOSE) Refuse(GameCode::kCardTurned, "the card is turned already");
    const bool doubled = stunt == PlayerStar::STUNT_DOUBLE;
    UseStunt(c, stunt);
    DailyOf(c).turnCardCount += 1;
    // A lucky card is settled at once. A battle card only opens and then waits for CheckStarFight
    // and EndStarFight.
    if (card.type == StarCard::TYPE_PASS) {
      card.state = StarCard::STATE_WIN;
      awards = CardAward(card, doubled);
      for (const auto& a : awards) c.GiveItem(a->itemId, a->num);
    } else {
      card.state = StarCard::STATE_OPEN;
    }
    // The bomb's own state is already open at this point, so the loop does not switch it off. It
    // takes out the cards still closed, which can then no longer be turned or cleared.
    if (card.type == StarCard::TYPE_BOMB)
      for (auto& other : Board(c).cardList)
        if (other && other->state == StarCard::STATE_CLOSE) other->state = StarCard::STATE_OFF;
    return std::make_tuple(StarBoard(c), awards);
  });
  calls.On(ReqPlayerStar::kHelp, [](SandboxCall& c) {
    std::vector<Ptr<OtherPlayer>> friends;
    for (const auto& f : c.extra().helpList) {
      // Skips the null entries that Helper can leave in the list.
      if (!f || f->playerId <= 0) continue;
      auto p = MakePtr<OtherPlayer>();
      p->playerId = f->playerId;
      p->name = f->name;
      p->level = f->level;
      p->fighting = f->role ? f->role->fighting * 3 : 0;
      if (f->role) p->list.push_back(f->role);
      friends.push_back(p);
    }
    return friends;
  });
  calls.On(ReqPlayerStar::kReset, [](SandboxCall& c) {
    // This refers to the old board, which the assignment below replaces, so everything needed from
    // it is read before that.
    PlayerStar& now = Board(c);
    if (now.resetCount >= c.player().vipLevel) Refuse(kVipTooLow, std::to_string(now.resetCount + 1));
    auto next = Deal(now.resetCount + 1);
    next->resetCount = now.resetCount + 1;
    // The spent stunts move to the new board, so a reset does not make them available again.
    next->stuntState = now.stuntState | PlayerStar::STUNT_RESET;
    StarBoard(c) = next;
    return next;
  });
  calls.On(ReqPlayerStar::kNewbieGuideOpenLucky, [](SandboxCall& c) {
    StarCard& card = CardAt(c, 0);
    // The guide's lucky card pays once: a lesson replayed after a new login is shown the same card and award.
    const bool paid = card.type == StarCard::TYPE_PASS && card.state == StarCard::STATE_WIN;
    card.type = StarCard::TYPE_PASS;
    card.state = StarCard::STATE_WIN;
    // The award is worked out on each call, because a replayed lesson still has to show it; only
    // the giving depends on paid.
    auto awards = CardAward(card, false);
    if (!paid)
      for (const auto& a : awards) c.GiveItem(a->itemId, a->num);
    return std::make_tuple(StarBoard(c), awards);
  });
  calls.On(ReqPlayerStar::kNewbieGuideOpenBattle, [](SandboxCall& c) {
    StarCard& card = CardAt(c, 1);
    // Type and state are forced whatever was dealt at position 1, so that CheckStarFight accepts
    // the card for the guide's battle.
    card.type = StarCard::TYPE_BATTLE;
    card.state = StarCard::STATE_OPEN;
    return std::make_tuple(StarBoard(c), std::vector<Ptr<Award>>{});
  });
  calls.On(ReqBattle::kWipe, [](SandboxCall& c, int32_t gateId, int32_t mode) {
    const bool elite = mode == 1;
    // The order matters: check, then charge, then pay, so that a refused sweep changes neither the
    // energy nor the bag.
    CheckSweeps(c, gateId, elite, 1);
    Spend(c, gateId, elite, 1);
    return SweptFight(c, gateId, elite);
  });
  calls.On(ReqBattle::kMultiWipe, [](SandboxCall& c, int32_t gateId, int32_t mode, int32_t num, int32_t) {
    const bool elite = mode == 1;
    // The energy and tries for all the sweeps are checked and spent as one sum before the first is
    // paid, so the series cannot stop halfway for want of either.
    CheckSweeps(c, gateId, elite, num);
    Spend(c, gateId, elite, num);
    std::vector<Ptr<BattleField>> fights;
    // The sweeps pay one after another, so a team level gained in one already counts for the
    // heroes' experience in the next.
    for (int32_t i = 0; i < num; ++i) fights.push_back(SweptFight(c, gateId, elite));
    return fights;
  });
}
