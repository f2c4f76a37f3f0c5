#include "sandbox/Accounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/AllRecords.h"
#include "model/ConfigRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/codec/RecordJson.h"
#include "net/codec/RecordWalker.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Activities.h"
#include "sandbox/handlers/Guide.h"
#include "sandbox/handlers/Permit.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Shop.h"
#include "sandbox/handlers/SignIn.h"
#include "sandbox/handlers/Stages.h"

namespace {

constexpr int kFillDepth = 8;            // records may nest themselves; deeper ones stay absent
constexpr int32_t kGuideFinished = 100;  // beyond every big step of the guide
constexpr int32_t kHouseLessonOver = 28, kUpgradeLessonOver = 30;
// The other feature lessons over, each at a small step whose first row ends its chain (the arena's: beyond the
// steps its screen resumes).
constexpr int32_t kRadarLessonOver = 21, kStageLessonOver = 2, kStarLessonOver = 3, kArenaLessonOver = 32,
                  kCompoundLessonOver = 12, kBondLessonOver = 2;
constexpr int32_t kVeteranLevel = 80;
constexpr int32_t kStarterEnergy = 100;
constexpr const char* kAccountsFile = "accounts.json";

// Visits fields and makes every absent nested record, recursively.
class Filler final : public RecordWalker {
 public:
  explicit Filler(int depth) : RecordWalker(Complex::sysVersion ? Complex::sysVersion : 2510), depth_(depth) {}
  void RecordField(const char*, RecordAccess& r) override {
    if (depth_ >= kFillDepth) return;
    Complex* c = r.Get();
    if (!c) c = &r.Make();
    Filler inner(depth_ + 1);
    c->Fields(inner);
  }

 private:
  int depth_;
};

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[bytes[i] >> 4];
    s += digits[bytes[i] & 15];
  }
  return s;
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> b(bytes);
  RAND_bytes(b.data(), static_cast<int>(b.size()));
  return Hex(b.data(), b.size());
}

std::string HashPassword(std::string_view salt, std::string_view password) {
  std::string text = std::string(salt) + ":" + std::string(password);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  return Hex(digest, size);
}

Ptr<PlayerRole> MakeHero(int32_t roleId, int32_t level) {
  auto role = MakePtr<PlayerRole>();
  role->roleId = roleId;
  role->level = level;
  FillRecords(*role);
  role->skill1Level = 1;  // the first skill comes with the hero
  SetHeroNature(*role);
  return role;
}

Ptr<Pack> MakeItem(int32_t goodsId, int32_t count) {
  auto p = MakePtr<Pack>();
  p->goodsId = goodsId;
  p->goodsCount = count;
  p->goodsType = SandboxCall::PackGoodsType(goodsId);
  return p;
}

// Hero, pet and item ids of the sample tables.
constexpr int32_t kHeroes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19};
constexpr int32_t kPets[] = {1, 2, 3, 4, 5, 6};
constexpr int32_t kPetGrowth = 10;  // the veteran's pets: their level, and what they fight at
constexpr int32_t kItems[] = {101, 102, 103, 104, 105, 106, 107,  108,  109,  110,   111,  112,
                              20,  46,  85,  89,  113, 116, 3021, 3051, 3071, 35001, 35002};
constexpr int32_t kBottles[] = {12, 13, 14, 15};
// The veteran's hero that has learnt to transform: it leads the line-up and fights in its second form too.
constexpr int32_t kShiftingHero = 1;

}  // namespace

void FillRecords(Complex& record) {
  Filler f(0);
  record.Fields(f);
}

const std::vector<Accounts::Kind>& Accounts::Kinds() {
  // The beginner came last: the accounts before it keep the ids that scripts know them by.
  static const std::vector<Kind> kinds = {
      {"new", "newcomer"}, {"starter", "starter1"}, {"veteran", "veteran1"}, {"beginner", "beginner1"}};
  return kinds;
}

std::string Accounts::UsernameOf(std::string_view kind) {
  for (const auto& k : Kinds())
    if (k.kind == kind) return std::string(k.username);
  return {};
}

Accounts::Accounts(std::string dataFolder) : folder_(std::move(dataFolder)) {
  RegisterAllRecords();
  if (!folder_.empty() && std::filesystem::exists(std::filesystem::path(folder_) / kAccountsFile)) {
    Load();
  } else {
    AddBuiltins();
  }
}

Accounts::~Accounts() = default;

void Accounts::AddBuiltins() {
  for (const auto& k : Kinds()) {
    if (!Find(k.username)) Register(k.username, kBuiltinPassword);
    Reset(k.kind);
  }
}

void Accounts::Reset(std::string_view kind) {
  SandboxAccount* a = Find(UsernameOf(kind));
  if (!a) a = Register(UsernameOf(kind), kBuiltinPassword);
  if (!a) return;
  a->player.reset();
  a->extra.reset();
  a->redPoint.reset();
  a->beginner = false;
  if (kind == "new") return;
  MakeStarter(*a, kind == "veteran" ? "老练的旅人" : "晨铃新人", 1, Player::SEX_WOMAN);
  if (kind == "veteran") MakeVeteran(*a);
  FillActivityWorld(*a->extra, a->player->level, a->player->vipLevel);
  FillShopWorld(*a->extra);  // the shop's activities join the list that the activities made
  FillWelfareWorld(*a->extra, a->player->level);
  FillPermitWorld(*a->extra);
  if (kind == "beginner") StartGuide(*a);
}

SandboxAccount* Accounts::Find(std::string_view username) {
  for (auto& a : accounts_)
    if (a->username == username) return a.get();
  return nullptr;
}

SandboxAccount* Accounts::ById(int64_t id) {
  for (auto& a : accounts_)
    if (a->id == id) return a.get();
  return nullptr;
}

SandboxAccount* Accounts::Register(std::string_view username, std::string_view password) {
  if (username.empty() || Find(username)) return nullptr;
  auto a = std::make_unique<SandboxAccount>();
  a->id = nextId_++;
  a->username = username;
  a->salt = RandomHex(8);
  a->passwordHash = HashPassword(a->salt, password);
  accounts_.push_back(std::move(a));
  return accounts_.back().get();
}

bool Accounts::CheckPassword(const SandboxAccount& a, std::string_view password) const {
  return HashPassword(a.salt, password) == a.passwordHash;
}

std::string Accounts::NewToken(SandboxAccount& a) {
  a.token = RandomHex(16);
  return a.token;
}

void Accounts::MakeStarter(SandboxAccount& a, std::string_view roleName, int32_t head, int32_t sex) {
  a.player = MakePtr<Player>();
  Player& p = *a.player;
  p.playerId = a.id;
  p.serverId = 1;
  p.name = roleName;
  p.head = head;
  p.sex = sex;
  p.level = 1;
  p.energy = kStarterEnergy;
  p.gold = 1000;
  p.diamond = 100;
  p.friendCountMax = PlayerFriendConst::FRIEND_COUNT_MAX;
  p.levelMaxExp = TeamLevelExp(p.level);
  a.extra = MakePtr<PlayerExtra>();
  FillRecords(*a.extra);
  for (int i = 0; i < 3; ++i) {
    a.extra->fighters.push_back(MakeHero(kHeroes[i], 1));
    AddHeroPieces(*a.extra, kHeroes[i]);
  }
  // The three heroes stand in the line-up, the first in the middle, as a new role's do.
  a.extra->playerDefaultRole->rIds = {kHeroes[0], kHeroes[1], kHeroes[2], 0, 0, 0};
  a.extra->playerDefaultRole->gIds = {0, 0, 0, 0, 0, 0};
  // Their attributes, fighting power and experience bar, as for every hero the player has.
  RecomputeHeroes(*a.extra);
  FillStageWorld(*a.extra);
  // The daily quiz's window, on the server's clock, and today's run still to play.
  a.extra->gameWorldConfig->dailyQuestionStart = "11:00:00";
  a.extra->gameWorldConfig->dailyQuestionEnd = "21:00:00";
  a.extra->canAns = true;
  FillShopWorld(*a.extra);
  PlayerGuide& g = *a.extra->playerGuide;
  g.bigStep = kGuideFinished;
  for (int32_t* flag :
       {&g.radar, &g.combine, &g.arena, &g.dollhouse, &g.houseItem, &g.expFb, &g.goldFb, &g.starFb, &g.relation})
    *flag = 1;
  // The house lessons are over at their last rows, which end their chains.
  g.dollhouse = kHouseLessonOver;
  g.houseItem = kUpgradeLessonOver;
  g.radar = kRadarLessonOver;
  g.goldFb = g.expFb = kStageLessonOver;
  g.starFb = kStarLessonOver;
  g.arena = kArenaLessonOver;
  g.combine = kCompoundLessonOver;
  g.relation = kBondLessonOver;
  a.redPoint = MakePtr<RedPointInfo>();
  MakeHouses(*a.extra, a.id, false, a.otherHouses);
  // The pieces in store give the house its beauty, and the beauty its level, as the veteran's do.
  p.face = FurnitureFaceOfPieces(a.extra->houseItemList);
  p.faceLevel = FaceLevelOf(p.face);
}

void Accounts::StartGuide(SandboxAccount& a) {
  a.beginner = true;
  if (!a.extra) return;
  StartNewRoleGuide(*a.extra);
}

void Accounts::MakeVeteran(SandboxAccount& a) {
  Player& p = *a.player;
  p.level = kVeteranLevel;
  p.vipLevel = 8;
  p.gold = 2000000;
  p.diamond = 50000;
  p.energy = 300;
  p.power = 250000;
  p.levelMaxExp = TeamLevelExp(p.level);
  auto& extra = *a.extra;
  extra.fighters.clear();
  for (int32_t id : kHeroes) {
    extra.fighters.push_back(MakeHero(id, kVeteranLevel - 10));
    extra.fighters.back()->shapeShifting = id == kShiftingHero;
    // A transformed hero's anger bar is full size, as the transformation leaves it.
    if (id == kShiftingHero) extra.fighters.back()->angerMax = 100;
  }
  extra.petList.clear();
  for (int32_t id : kPets) {
    auto pet = MakePtr<PlayerPet>();
    pet->petId = id;
    pet->quality = 3;
    pet->growth = kPetGrowth;
    extra.petList.push_back(pet);
  }
  extra.packList.clear();
  int32_t count = 5;
  for (int32_t id : kItems) extra.packList.push_back(MakeItem(id, count++ * 3));
  // Experience bottles, and equipment materials enough for a few levels but not for every slot.
  for (int32_t id : kBottles) extra.packList.push_back(MakeItem(id, 20));
  extra.packList.push_back(MakeItem(117, 12));
  extra.packList.push_back(MakeItem(118, 4));
  extra.roleEquipList.clear();
  for (int32_t id : kHeroes) AddHeroPieces(extra, id);
  RecomputeHeroes(extra);
  // A played account's heroes stand part of the way through their level, so their experience bars show it.
  for (auto& hero : extra.fighters)
    if (hero) hero->exp = hero->levelMaxExp * 2 / 5;
  MakeHouses(extra, a.id, true, a.otherHouses);
  // The furnished house's beauty, and the beauty level it gives.
  p.face = FurnitureFaceOfPieces(extra.houseItemList);
  p.faceLevel = FaceLevelOf(p.face);
}

void Accounts::Save() {
  if (folder_.empty()) return;
  nlohmann::json all = nlohmann::json::array();
  for (const auto& a : accounts_) {
    nlohmann::json j = {{"id", a->id},       {"username", a->username}, {"salt", a->salt}, {"hash", a->passwordHash},
                        {"token", a->token}, {"beginner", a->beginner}};
    j["player"] = nlohmann::json::parse(RecordToJson(a->player.get(), 2510));
    j["extra"] = nlohmann::json::parse(RecordToJson(a->extra.get(), 2510));
    j["redPoint"] = nlohmann::json::parse(RecordToJson(a->redPoint.get(), 2510));
    all.push_back(j);
  }
  std::filesystem::create_directories(folder_);
  auto path = std::filesystem::path(folder_) / kAccountsFile;
  auto temp = path;
  temp += ".new";
  {
    std::ofstream out(temp);
    out << all.dump(1);
  }
  std::filesystem::rename(temp, path);
}

namespace {
template <class R>
Ptr<R> RecordFrom(const nlohmann::json& j) {
  if (j.is_null()) return nullptr;
  auto r = MakePtr<R>();
  RecordFromJson(*r, j.dump(), 2510);
  return r;
}
}  // namespace

void Accounts::Load() {
  std::ifstream in(std::filesystem::path(folder_) / kAccountsFile);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json all = nlohmann::json::parse(text.str(), nullptr, false);
  if (!all.is_array()) {
    EngineLog::Error("sandbox: the accounts file is damaged; starting from the built-in accounts");
    AddBuiltins();
    return;
  }
  for (const auto& j : all) {
    auto a = std::make_unique<SandboxAccount>();
    a->id = j.value("id", int64_t{0});
    a->username = j.value("username", "");
    a->salt = j.value("salt", "");
    a->passwordHash = j.value("hash", "");
    a->token = j.value("token", "");
    a->beginner = j.value("beginner", false);
    a->player = RecordFrom<Player>(j.value("player", nlohmann::json()));
    a->extra = RecordFrom<PlayerExtra>(j.value("extra", nlohmann::json()));
    a->redPoint = RecordFrom<RedPointInfo>(j.value("redPoint", nlohmann::json()));
    // The team's bar is the size its level asks for, whatever an older file stored with it.
    if (a->player) a->player->levelMaxExp = TeamLevelExp(a->player->level);
    if (a->extra) {
      FillRecords(*a->extra);
      // Attributes follow from what is stored (level, grade, pieces), so a file saved without them heals.
      RecomputeHeroes(*a->extra);
    }
    if (a->extra && (!a->extra->gameWorldConfig || a->extra->gameWorldConfig->vitNormal == 0))
      FillStageWorld(*a->extra);
    if (a->extra) FillShopWorld(*a->extra);
    if (a->extra) FillPermitWorld(*a->extra);  // a file saved before the season pass gets the running season
    // A file saved before houses were kept gives its role the house a new role gets.
    if (a->extra && a->player && a->extra->dollHouseList.empty()) {
      MakeHouses(*a->extra, a->id, false, a->otherHouses);
      a->player->face += FurnitureFaceOfPieces(a->extra->houseItemList);
      a->player->faceLevel = FaceLevelOf(a->player->face);
    }
    nextId_ = std::max(nextId_, a->id + 1);
    accounts_.push_back(std::move(a));
  }
  for (const auto& k : Kinds())
    if (!Find(k.username)) Reset(k.kind);
}
