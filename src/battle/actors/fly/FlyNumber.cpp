/*
 * Turns battle results into short-lived texts over a combatant and into skill or transformation
 * banners. A list of texts is sorted by fly type and played by one routine, which picks a builder
 * for each entry: digit sprites, a word picture, a coloured label, or a number with a label. The
 * finished node goes through AddAnim, which plays the sound, places it under the interface root,
 * starts its rise and sets its end. Banners skip that path and go through ShowBanner. Builders
 * return an empty node when their template fails, and callers check for it.
 */
#include "battle/actors/fly/FlyNumber.h"

#include <algorithm>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/PersistInstance.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {
constexpr float kBetweenTexts = 0.8f;
constexpr float kTextScale = 0.5f;
// The rises and drops are given in the units of a screen two units high; the interface counts design units.
constexpr float kUnitsPerScreenUnit = 270;
// This comes to 81 design units, and kBelowBar to 40.5.
constexpr float kRise = 0.3f * kUnitsPerScreenUnit;
constexpr float kBelowBar = 0.15f * kUnitsPerScreenUnit;
constexpr float kRiseSeconds = 1;
// The rise takes one second, so an attribute text goes as its motion ends, while other texts rest
// at the top for another half second.
constexpr float kAttrLife = 1, kTextLife = 1.5f;
constexpr float kBannerLife = 2.5f;
constexpr float kBannerGlowWait = 0.5f;
constexpr const char* kBannerGlow = "UI_jinengjieshaoxingguang";
constexpr const char* kHeadIcoPath = "bundle/Icos/HeadIco/";

Ref<Node> FromTemplate(const char* path, Node* parent) {
  std::string error;
  Ref<Node> n = Templates::Instantiate(path, parent, &error);
  if (!n) return {};
  n->SetLocalScale(Vec3::One());
  return n;
}

int WidthOf(Node& n) {
  auto* w = n.GetComponent<Widget>();
  return w ? static_cast<int>(w->width()) : 0;
}

void StopFades(Node& n) {
  for (auto* fade : n.GetComponentsInChildren<TweenAlpha>(true)) ::Destroy(fade);
}

// The match is exact, and each word here also needs an entry in imgNames: CreatWord returns
// nothing for a word without one, and the text would not appear.
bool IsStatusPicture(const std::string& s) {
  static const char* const kWords[] = {"中毒", "眩晕", "混乱", "燃烧伤害", "冰冻", "中毒伤害", "灼烧"};
  return std::any_of(std::begin(kWords), std::end(kWords), [&](const char* w) { return s == w; });
}

// The battle's words carry their face in ASCII digits after their characters ("暴2击2", "吸伤3", "克1制1"): the
// digits pick the word's colour (1 gold, 2 red, 3 green) and are not drawn themselves.
std::string WordFace(const std::string& word) {
  std::string shown;
  char mark = 0;
  for (char c : word) {
    if (c >= '0' && c <= '9')
      mark = c;
    else
      shown += c;
  }
  // The last digit decides: "暴2击2" becomes "[FF5A3C]暴击[-]". Digits other than 1 to 3 are dropped
  // as well and leave the word uncoloured, so a real number must not be passed through here.
  switch (mark) {
    case '1':
      return "[FFD24A]" + shown + "[-]";
    case '2':
      return "[FF5A3C]" + shown + "[-]";
    case '3':
      return "[6CE38A]" + shown + "[-]";
    default:
      return shown;
  }
}

// Rises (or sinks) by `rise` over a second and follows its combatant sideways.
class RisingText : public Component {
 public:
  Ref<Charactor> who;
  float fromY = 0;
  float rise = 0;

 protected:
  void Update() override {
    elapsed_ += Time::deltaTime();
    // Progress stops at 1, so a text that outlives the rise stays at its end height. With a rise
    // of 81, half a second gives 40.5.
    const float p = std::min(elapsed_ / kRiseSeconds, 1.0f);
    Vec3 at = node().localPosition();
    // Only x is read anew each frame; the height is counted from fromY, so the text does not
    // follow its combatant up or down. Once the combatant is gone, x keeps its last value.
    if (who) at.x = who->HpUiPos().x;
    at.y = fromY + rise * p;
    node().SetLocalPosition(at);
  }

 private:
  float elapsed_ = 0;
};

// Waits for the banner's slide to finish, then a moment more.
Routine ShowBgMask() { co_await Seconds(kBannerGlowWait); }

void ShowBanner(Ref<Node> banner) {
  if (!banner) return;
  if (auto* slide = banner->GetComponentInChildren<TweenPosition>(true))
    slide->onFinished.Add(Callback<>(slide, [] { PersistInstance::Instance().StartRoutine(ShowBgMask()); }));
  if (Node* glow = BattleFx::Find(kBannerGlow))
    if (Node* made = BattleFx::SpawnTemplate(glow, banner->position())) {
      // As a child at the banner's origin the glow moves along with the sliding banner.
      made->SetParent(banner.get(), false);
      made->SetLocalPosition(Vec3::Zero());
    }
  ::Destroy(banner.get(), kBannerLife);
}
}  // namespace

// ShowText dereferences the same parse right after this test, so both must keep using the same
// parser.
bool IsNum(const TextType& t) { return Text::ParseInt(t.text).has_value(); }

// The words are compared with their colour digits still in them: "暴2击2" is an attribute here, "暴击"
// is not.
bool IsAttr(const TextType& t) {
  static const char* const kAttrs[] = {"攻击1", "防御", "速度", "命中", "闪避", "暴2击2", "免爆"};
  return std::any_of(std::begin(kAttrs), std::end(kAttrs), [&](const char* w) { return t.text == w; });
}

// ---- CreatImageNum

void CreatImageNum::Awake() {
  // A part missing from the template leaves its field as it was, which is why the builders test
  // each field before use.
  auto part = [this](const char* name) { return node().FindDeep(name); };
  if (Node* n = part("gird")) gird = n;
  if (Node* n = part("numGo")) numGo = n->GetComponent<Sprite>();
  if (Node* n = part("skillName")) skillName = n->GetComponent<Sprite>();
  if (Node* n = part("headIcoTexture")) headIcoTexture = n->GetComponent<Picture>();
  if (Node* n = part("labelSkillName")) labelSkillName = n->GetComponent<Label>();
}

// Keys are the plain words without colour digits, so "攻击" is found and "攻击1" is not.
const std::map<std::string, std::string>& CreatImageNum::imgNames() {
  static const std::map<std::string, std::string> names = {{"反伤", "anti_injury"},
                                                           {"攻击", "attack"},
                                                           {"被克制", "be_restrained"},
                                                           {"燃烧伤害", "burn_injury"},
                                                           {"免爆", "burst_free"},
                                                           {"混乱", "chaos"},
                                                           {"暴击", "crit"},
                                                           {"防御", "defense"},
                                                           {"降伤", "fall_injury"},
                                                           {"冰冻", "frozen"},
                                                           {"命中", "hit"},
                                                           {"增加", "increase"},
                                                           {"中毒伤害", "poison_damage"},
                                                           {"减少", "reduce"},
                                                           {"克制", "restraint"},
                                                           {"速度", "speed"},
                                                           {"吸伤", "suction_injury"},
                                                           {"眩晕", "vertigo"},
                                                           {"闪避", "dodge"},
                                                           {"灼烧", "burn"},
                                                           {"中毒", "poison"}};
  return names;
}

std::map<std::string, Ptr<Texture>>& CreatImageNum::smallCache() {
  static std::map<std::string, Ptr<Texture>> cache;
  return cache;
}

// A load still running at this moment puts its texture into the emptied cache when it arrives.
void CreatImageNum::ClearSmallCache() { smallCache().clear(); }

// Lays out one sprite per character, named by colour prefix and character: "-12" in red uses "r-",
// "r1" and "r2". The point has a name of its own, "rp" with withFloat and "rpoint" without.
Ref<Node> CreatImageNum::Digits(const std::string& s, bool isRed, bool withFloat) {
  Ref<Node> go = FromTemplate(kGo, nullptr);
  if (!go) return {};
  auto* num = go->GetComponent<CreatImageNum>();
  if (!num || !num->gird || !num->numGo) return go;
  const std::string prefix = isRed ? "r" : "g";
  int count = 0;
  for (char c : s) {
    // The template's own numGo serves as the pattern for each digit; the copy is switched on in
    // case the pattern is inactive.
    Ref<Node> digit = Node::Instantiate(num->numGo->node(), num->gird.get());
    digit->SetActive(true);
    std::string name;
    if (c == '.')
      name = withFloat ? prefix + "p" : prefix + "point";
    else
      name = prefix + std::string(1, c);
    if (auto* sprite = digit->GetComponent<Sprite>()) {
      sprite->SetSprite(name);
      sprite->MakePixelPerfect();
    }
    ++count;
  }
  auto* layout = num->gird->GetComponent<LayoutGroup>();
  if (!withFloat) {
    // Three characters in cells 25 wide give a width of 75 and shift the row left by 37, the half
    // being cut to a whole number. CreateNumAndText later reads this width to place its label.
    const int width = static_cast<int>((layout ? layout->cell.x : 0) * static_cast<float>(count));
    if (auto* w = go->GetComponent<Widget>()) w->SetWidth(static_cast<float>(width));
    num->gird->SetLocalPosition(Vec3(static_cast<float>(-(width / 2)), 0, 0));
  } else {
    num->gird->SetLocalPosition(Vec3::Zero());
  }
  // The layout runs last, when all the digits are in the row.
  if (layout) layout->Reposition();
  return go;
}

Ref<Node> CreatImageNum::CreatNum(const std::string& s, bool isRed) { return Digits(s, isRed, false); }
Ref<Node> CreatImageNum::CreatNumWithFloat(const std::string& s, bool isRed) { return Digits(s, isRed, true); }

Ref<Node> CreatImageNum::CreatWord(const std::string& str) {
  auto it = imgNames().find(str);
  if (it == imgNames().end()) return {};
  Ref<Node> go = FromTemplate(kImageWord, nullptr);
  if (!go) return {};
  if (auto* sprite = go->GetComponentInChildren<Sprite>(true)) {
    sprite->SetSprite(it->second);
    sprite->MakePixelPerfect();
  }
  return go;
}

Ref<Node> CreatImageNum::CreatText(const std::string& str) {
  Ref<Node> go = FromTemplate(kTextWord, nullptr);
  if (!go) return {};
  if (auto* label = go->GetComponentInChildren<Label>(true)) {
    label->SetText(WordFace(str));
    label->MakePixelPerfect();
  }
  return go;
}

void CreatImageNum::GetInSmallCache(Picture& texture, const std::string& key) {
  auto& cache = smallCache();
  // An entry holding no texture counts as a miss and is loaded again.
  if (auto it = cache.find(key); it != cache.end() && it->second) {
    texture.SetTexture(it->second);
    return;
  }
  // The load may finish after the banner has gone, so the picture is held by a Ref and tested in
  // the callback. The texture is cached either way, and the next banner with this key gets it at
  // once.
  Ref<Picture> target = &texture;
  texture.node().GetOrAddComponent<RemoteTexture>().mainTextureLaterWithAction(key, [target, key](Ptr<Texture> t) {
    if (!t) return;
    smallCache()[key] = t;
    if (target) target->SetTexture(t);
  });
}

namespace {
Ref<Node> Banner(int32_t roleid, bool isLeft) {
  Node* root = FlyNumber::TextRoot();
  if (!root) return {};
  Ref<Node> go = FromTemplate(isLeft ? CreatImageNum::kSkillTipsGo1 : CreatImageNum::kSkillTipsGo2, root);
  if (!go) return {};
  auto* tips = go->GetComponent<CreatImageNum>();
  if (tips && tips->headIcoTexture) {
    CreatImageNum::GetInSmallCache(*tips->headIcoTexture, kHeadIcoPath + std::to_string(roleid));
    tips->headIcoTexture->node().name = std::to_string(roleid);
  }
  if (tips && tips->skillName) tips->skillName->MakePixelPerfect();
  return go;
}
}  // namespace

Ref<Node> CreatImageNum::CreateSkillTips(int32_t skillId, int32_t roleid, bool isLeft) {
  Ref<Node> go = Banner(roleid, isLeft);
  auto* tips = go ? go->GetComponent<CreatImageNum>() : nullptr;
  // The first skill with this id names the banner; if none matches, the label keeps the template's
  // text.
  if (tips && tips->labelSkillName)
    for (const auto& s : XmlSysConfig::SkillList())
      if (s && s->id == skillId) {
        tips->labelSkillName->SetText(s->name);
        break;
      }
  return go;
}

Ref<Node> CreatImageNum::CreateShiftTips(int32_t roleid, bool isLeft) {
  Ref<Node> go = Banner(roleid, isLeft);
  auto* tips = go ? go->GetComponent<CreatImageNum>() : nullptr;
  if (tips && tips->labelSkillName)
    for (const auto& r : XmlSysConfig::RoleList())
      if (r && r->id == roleid) {
        tips->labelSkillName->SetText(r->name + "变身");
        break;
      }
  return go;
}

// ---- FlyNumber

Node* FlyNumber::TextRoot() {
  Ref<Node> root = UIManager::getGameObject();
  return root ? root.get() : nullptr;
}

void FlyNumber::Create(Charactor& pos, std::vector<TextType> list, Component& host) {
  // Entries of the same fly type keep the order they came in, because the sort is stable.
  StableSort(list, [](const TextType& a, const TextType& b) {
    return static_cast<int>(a.flyType) < static_cast<int>(b.flyType);
  });
  host.StartRoutine(ShowText(Ref<Charactor>(&pos), std::move(list)));
}

void FlyNumber::Create(int32_t skillId, int32_t roleId, bool isLeft) {
  ShowBanner(CreatImageNum::CreateSkillTips(skillId, roleId, isLeft));
}

void FlyNumber::Create(int32_t roleId, bool isLeft) { ShowBanner(CreatImageNum::CreateShiftTips(roleId, isLeft)); }

// The combatant and the list are taken by value, so they live in the routine across its waits.
Routine FlyNumber::ShowText(Ref<Charactor> pos, std::vector<TextType> list) {
  for (auto& t : list) {
    // The combatant can disappear during a wait, so this is tested before each entry and the rest
    // of the list is then dropped.
    if (!pos) co_return;
    if (t.flyType == FlyType::PARALLEL) {
      CreateNumAndText(*pos, t);
    } else if (IsNum(t)) {
      const int32_t v = *Text::ParseInt(t.text);
      // "5" is shown as a green "+5" and "-12" as a red "-12". A zero shows nothing, yet still
      // takes its 0.8 s turn.
      if (v >= 1) Create(*pos, t, false);
      if (v < 0) Create(*pos, t, true);
    } else {
      Create(*pos, t);
    }
    co_await Seconds(kBetweenTexts);
  }
}

void FlyNumber::Create(Charactor& pos, TextType& t, bool isRed) {
  if (t.text.empty()) return;
  if (!isRed) t.text = "+" + t.text;
  if (Ref<Node> go = CreatImageNum::CreatNum(t.text, isRed)) AddAnim(*go, pos, t);
}

void FlyNumber::Create(Charactor& pos, const TextType& t) {
  if (t.text.empty()) return;
  Ref<Node> go = IsStatusPicture(t.text) ? CreatImageNum::CreatWord(t.text) : CreatImageNum::CreatText(t.text);
  if (!go) return;
  if (t.flyType == FlyType::UP || t.flyType == FlyType::DOWN) {
    if (Ref<Node> arrow = FromTemplate(CreatImageNum::kUpDown, go.get())) {
      StopFades(*go);
      // Half of both widths plus a gap of one: a word 60 wide and an arrow 20 wide give 41.
      const int x = (WidthOf(*go) + WidthOf(*arrow)) / 2 + 1;
      arrow->SetLocalPosition(Vec3(static_cast<float>(x), 0, 0));
      if (auto* s = arrow->GetComponentInChildren<Sprite>(true)) s->SetSprite(t.flyType == FlyType::UP ? "up" : "down");
    }
  }
  AddAnim(*go, pos, t);
}

// Takes "number,word" and ignores anything after a second comma: "-30,暴2击2" gives a red -30 with a
// red 暴击 beside it. A positive number gets no plus sign here, and a zero or unreadable number
// shows nothing at all.
void FlyNumber::CreateNumAndText(Charactor& pos, const TextType& t) {
  const size_t comma = t.text.find(',');
  const std::string first = t.text.substr(0, comma);
  const auto v = Text::ParseInt(first);
  if (!v || *v == 0) return;
  Ref<Node> number = CreatImageNum::CreatNum(first, *v < 0);
  if (!number) return;
  const std::string rest = comma == std::string::npos ? std::string() : t.text.substr(comma + 1);
  const std::string second = rest.substr(0, rest.find(','));
  if (Ref<Node> label = CreatImageNum::CreatText(second)) {
    label->SetParent(number.get(), false);
    label->SetLocalPosition(Vec3(static_cast<float>((WidthOf(*number) + WidthOf(*label)) / 2), 0, 0));
  }
  AddAnim(*number, pos, t);
}

void FlyNumber::AddAnim(Node& go, Charactor& chara, const TextType& t) {
  // The sound comes before the checks below, so it plays even when the text cannot be placed.
  PlayAudio(t);
  const Vec3 p = chara.HpUiPos();
  Node* root = TextRoot();
  // HpUiDestroyedPos marks a combatant without a usable bar position; the node was already built,
  // so it has to be destroyed here.
  if (p == Charactor::HpUiDestroyedPos || !root) {
    ::Destroy(&go);
    return;
  }
  float rise = kRise, life = kTextLife;
  if (t.flyType == FlyType::UP) life = kAttrLife;
  if (t.flyType == FlyType::DOWN) rise = -kRise, life = kAttrLife;
  go.SetParent(root, false);
  go.SetLocalScale(Vec3(kTextScale, kTextScale, kTextScale));
  go.SetActive(true);
  // With the bar at y 100 the text starts at 59.5 and ends at 140.5, or at -21.5 when it sinks.
  go.SetLocalPosition(Vec3(p.x, p.y - kBelowBar, 0));
  // The rise runs on the text itself: a tween holding the text would end its life inside the tween step.
  auto& motion = go.AddComponent<RisingText>();
  motion.who = &chara;
  // This must follow the placing above, since the rise is counted from that height.
  motion.fromY = go.localPosition().y;
  motion.rise = rise;
  ::Destroy(&go, life);
}

void FlyNumber::PlayAudio(const TextType& t) {
  // Only attribute words that go up or down have a sound; numbers and status words stay silent.
  if (!IsAttr(t)) return;
  if (t.flyType == FlyType::UP) BattleSound::Play("battleCommon/AttrAdd");
  if (t.flyType == FlyType::DOWN) BattleSound::Play("battleCommon/AttrMinus");
}
