// The head bar's rows and numbers, the digit pictures of the flying numbers, the small effect components and the
// skill shots' focus anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "TableRows.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/effects/SmallEffects.h"
#include "battle/actors/fly/FlyNumber.h"
#include "battle/engine/ScenceInit.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "engine/base/Fault.h"
#include "engine/host/Paths.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/TweenComponent.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "ui/UIManager.h"

namespace {

// Gives each test an empty world, a fault count of zero and normal time, since all three are
// global and would carry over from the test before. The helpers build a head bar by hand, so these
// tests need no built content.
class BattleEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    Time::SetTimeScale(1);
  }
  void TearDown() override { World::Reset(); }

  // A bar with both rows and the icon template, as its template lays them out.
  HpBarState& MakeBar() {
    Ref<Node> n = Node::Create("HPBarBG");
    // The rows and the icon template have to exist before BindOutlets is given the root, because
    // the tests read bar.gird and bar.subGrid straight after. The second row starts inactive,
    // which lets a test see the bar switch it on.
    Ref<Node> gird = Node::Create("gird", n.get());
    gird->AddComponent<LayoutGroup>().kind = LayoutKind::Grid;
    Ref<Node> sub = Node::Create("subGrid", n.get());
    sub->AddComponent<LayoutGroup>().kind = LayoutKind::Grid;
    sub->SetActive(false);
    Ref<Node> state = Node::Create("state", n.get());
    state->AddComponent<Sprite>();
    state->SetActive(false);
    auto& bar = n->AddComponent<HpBarState>();
    bar.BindOutlets(*n);  // the bars and the class badge are left out here
    return bar;
  }
  // Describes a row as "name:sprite", with ":down" added when the icon is flipped by a negative y
  // scale. Icons being destroyed are left out, since they stay among the children until the world
  // has cleared them.
  static std::vector<std::string> Icons(Node& row) {
    std::vector<std::string> out;
    for (const auto& c : row.children()) {
      if (c->IsDestroying()) continue;
      auto* s = c->GetComponent<Sprite>();
      out.push_back(c->name + ":" + (s ? s->spriteName() : "") + (c->localScale().y < 0 ? ":down" : ""));
    }
    return out;
  }
};

TEST_F(BattleEffects, AttributeMasksGiveTheirNumbers) {
  // Bit n stands for number n + 1, for the lowest eight bits only: 5 is binary 101 and gives 1 and
  // 3, 256 is the ninth bit and gives nothing, and 0x180 sets the eighth and ninth and gives just
  // 8.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {}}, {5, {1, 3}}, {256, {}}, {255, {1, 2, 3, 4, 5, 6, 7, 8}}, {0x180, {8}}};
  for (const auto& [mask, numbers] : cases) EXPECT_EQ(HpBarState::GetBuff(mask), numbers) << mask;
}

TEST_F(BattleEffects, ABuffsArrowsShowUpAndDownAndGoWithTheirType) {
  HpBarState& bar = MakeBar();
  RoleBuffEffectSnap buff;
  buff.effectType = 131;
  // Both fields are masks as in GetBuff, not counts: 2 is the second bit and shows arrow_up_02, 4
  // is the third and shows arrow_up_03. A fall uses the same picture as a rise, turned upside
  // down.
  buff.ups = 2;
  buff.downs = 4;
  bar.AddState(buff);
  EXPECT_EQ(Icons(*bar.gird), (std::vector<std::string>{"131:arrow_up_02", "131:arrow_up_03:down"}));
  RoleBuffEffectSnap other;
  other.effectType = 7;
  other.ups = 1;
  bar.AddState(other);
  // Icons are named by effect type, so one call takes away both arrows of 131 and leaves the arrow
  // of 7.
  bar.RemoveState(131);
  World::Get().Tick(1.0 / 60);
  EXPECT_EQ(Icons(*bar.gird), (std::vector<std::string>{"7:arrow_up_01"}));
  bar.RemoveState(999);  // nothing of that type: nothing changes
  World::Get().Tick(1.0 / 60);
  EXPECT_EQ(Icons(*bar.gird).size(), 1u);
}

TEST_F(BattleEffects, SpecialBuffIconsAddOnEachChangeAndClearWhenNoneIsLeft) {
  HpBarState& bar = MakeBar();
  Ref<Node> owner = Node::Create("chara");
  Charactor& c = owner->AddComponent<Charactor>();
  Ref<Node> stack = Node::Create("7047", owner.get());
  // The bar scales the combatant's effect node that is named like the buff, so the node has to be
  // in this list before the call.
  c.buffGoList.push_back(stack);
  bar.AddSpecialBuff(c, {{7047, 3}});
  EXPECT_EQ(Icons(*bar.subGrid), (std::vector<std::string>{"7047:7047"}));
  EXPECT_TRUE(bar.subGrid->activeSelf());
  EXPECT_NEAR(stack->localScale().x, 1.3f, 1e-5f);
  // The call passes the whole current set, not just the change. 7047 is in it again with the same
  // value and gets no second icon; only 7044 is added.
  bar.AddSpecialBuff(c, {{7047, 3}, {7044, 1}});
  EXPECT_EQ(Icons(*bar.subGrid), (std::vector<std::string>{"7047:7047", "7044:7044"}));
  bar.AddSpecialBuff(c, {{7047, 9}, {7044, 1}});
  EXPECT_NEAR(stack->localScale().x, 1.6f, 1e-5f) << "at most 1.6";
  // An empty set clears the icons, hides the row and empties lastDict, so a later buff counts as
  // new.
  bar.AddSpecialBuff(c, {});
  World::Get().Tick(1.0 / 60);
  EXPECT_TRUE(Icons(*bar.subGrid).empty());
  EXPECT_FALSE(bar.subGrid->activeSelf());
  EXPECT_TRUE(bar.lastDict.empty());
}

TEST_F(BattleEffects, HitPointsAndVisibility) {
  HpBarState& bar = MakeBar();
  bar.SetHpValue(100, 1000);
  bar.SetShow(true);
  // 100 - 150 = -50: the value goes below zero as it is, and the bar hides itself without a call
  // to SetShow.
  bar.ChangeHpValue(-150, true);
  EXPECT_EQ(bar.CurrHp, -50) << "not clamped";
  EXPECT_FALSE(bar.IsShown());
  // The second argument sets or lifts the lasting hide. With true, a plain SetShow(true) no longer
  // has an effect; only a call that passes false brings the bar back.
  bar.SetShow(false, true);
  bar.SetShow(true);
  EXPECT_FALSE(bar.IsShown()) << "a bar hidden for good stays hidden";
  bar.SetShow(true, false);
  EXPECT_TRUE(bar.IsShown());
}

TEST_F(BattleEffects, DecorationsBobAboutTheirStartHeight) {
  Ref<Node> n = Node::Create("buff_7045");
  // Placed before the component is added, so that the height it bobs about is 2.
  n->SetPosition(Vec3(1, 2, 3));
  n->AddComponent<SkillDecorate7045>();
  World::Get().Tick(0.1);
  // After one tick of 0.1 s the wave stands at 0.12 s, with a half period of 0.22 s: 0.12 * pi /
  // 0.22 is about 1.714, its sine about 0.99, and the height about 2 + 0.8 * 0.99 = 2.79.
  const float expected = 2 + 0.8f * std::sin(0.12f * std::numbers::pi_v<float> / 0.22f);
  EXPECT_NEAR(n->position().y, expected, 1e-4f);
  EXPECT_NEAR(n->position().x, 1, 1e-6f);
  const float once = n->position().y;
  // 44 ticks of 0.01 s make 0.44 s, one full period, so the height must be back where it was.
  for (int i = 0; i < 44; ++i) World::Get().Tick(0.01);
  EXPECT_NEAR(n->position().y, once, 1e-3f) << "it repeats every 0.44 s";
}

TEST_F(BattleEffects, TheVolleyHitShowsItsPartByMagic) {
  Ref<Node> n = Node::Create("skill_c_1111");
  Ref<Node> a = Node::Create("a", n.get());
  Ref<Node> b = Node::Create("b", n.get());
  auto& ex = n->AddComponent<Effect1030CEx>();
  ex.go9011 = a;
  ex.go9012 = b;
  ex.ResetByMagicId(9011);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_NEAR(n->localScale().x, 1, 1e-6f);
  ex.ResetByMagicId(9012);
  // 77 belongs to neither part, so b stays shown, but the call still enlarges: the scale was 1
  // after the first call and is 1.5 * 1.5 = 2.25 after two more.
  ex.ResetByMagicId(77);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_NEAR(n->localScale().x, 2.25f, 1e-5f) << "each call enlarges by half again";
}

TEST_F(BattleEffects, TheSkillFocusAnchorFollowsSideAndTarget) {
  Ref<Node> root = Node::Create("ScenceInit");
  auto& pos = root->AddComponent<ScenePosField>();
  pos.leftSkillPos = Node::Create("leftSkillPos", root.get());
  pos.rightSkillPos = Node::Create("rightSkillPos", root.get());
  Ref<Node> cn = Node::Create("caster");
  Charactor& c = cn->AddComponent<Charactor>();
  SkillConst sc;
  struct Case {
    bool left;
    int target;
    const char* anchor;
  };
  // Target 1 gives the anchor of the caster's own side and 2 that of the other side, so a caster
  // on the right with target 2 gets leftSkillPos. Other values, here 0 and 3, have no anchor and
  // give null.
  const Case cases[] = {{true, 1, "leftSkillPos"},  {true, 2, "rightSkillPos"}, {false, 1, "rightSkillPos"},
                        {false, 2, "leftSkillPos"}, {true, 3, nullptr},         {false, 0, nullptr}};
  for (const Case& k : cases) {
    c.isLeft = k.left;
    sc.target = k.target;
    Node* got = CloseupBase::GetPos(c, sc);
    if (!k.anchor)
      EXPECT_EQ(got, nullptr) << k.left << " " << k.target;
    else
      EXPECT_TRUE(got && got->name == k.anchor) << k.left << " " << k.target;
  }
}

TEST_F(BattleEffects, TextKinds) {
  // IsNum wants the whole text to be a number within 32 bits, sign included: "12a" fails for its
  // last letter. IsAttr goes by a fixed set of words, which the hp word is not in.
  EXPECT_TRUE(IsNum({"-120", FlyType::BLOOD}));
  EXPECT_FALSE(IsNum({"12a", FlyType::BLOOD}));
  EXPECT_FALSE(IsNum({"99999999999", FlyType::BLOOD})) << "beyond 32 bits";
  EXPECT_TRUE(IsAttr({"防御", FlyType::UP}));
  EXPECT_FALSE(IsAttr({"血量", FlyType::UP})) << "the hp word plays no sound";
}

// The digit pictures, from the built templates and atlas.
class DigitPictures : public BattleEffects {
 protected:
  void SetUp() override {
    BattleEffects::SetUp();
    // The content lies either in a "builtin" folder below the built-in folder or directly in it;
    // the second is tried when the first does not exist.
    std::string b = Paths::Join(Paths::BuiltinFolder(), "builtin");
    if (!std::filesystem::exists(b)) b = Paths::BuiltinFolder();
    std::string error;
    Ptr<Atlas> atlas = Atlas::Load(b + "/UI/theme.json", &error);
    // GTEST_SKIP returns from this function only. A derived SetUp goes on after it and must ask
    // IsSkipped itself, and TearDown still runs, so it has to cope with a setup that stopped here.
    if (!atlas) GTEST_SKIP() << "no built content: " << error;
    UiAtlases::Clear();
    UiAtlases::Add(atlas);
    // Elements and components are registered before a template is built, since the templates name
    // them. Folders, cache and styles are global, so what an earlier test loaded is dropped before
    // the new folder is added.
    WidgetElements::Register();
    Templates::RegisterComponent<CreatImageNum>("CreatImageNum");
    TweenComponents::Register();  // the banners' slide
    Templates::ClearFolders();
    Templates::ClearCache();
    Templates::AddFolder(b);
    Templates::ClearStyles();
    Templates::LoadStyles("UI/styles.xml");
  }
  // The atlases and template folders outlive the world, so resetting the world alone would leave
  // them to the next test.
  void TearDown() override {
    Templates::ClearFolders();
    UiAtlases::Clear();
    BattleEffects::TearDown();
  }
  // Lists the digit sprites in child order, which is the order they are read in, and fails the
  // test for a name that the atlas does not hold. A node without its component or grid gives an
  // empty list.
  static std::vector<std::string> Pictures(Node& number) {
    std::vector<std::string> out;
    auto* num = number.GetComponent<CreatImageNum>();
    if (!num || !num->gird) return out;
    for (const auto& c : num->gird->children())
      if (auto* s = c->GetComponent<Sprite>()) {
        out.push_back(s->spriteName());
        EXPECT_TRUE(s->hasSprite()) << s->spriteName() << " is in the atlas";
      }
    return out;
  }
};

TEST_F(DigitPictures, NumbersAreDrawnInTheirColoursWithTheirSigns) {
  struct Case {
    std::string text;
    bool red, withFloat;
    std::vector<std::string> pictures;
  };
  // The prefix follows the colour, r for red and g for green, and each character becomes one
  // picture. The decimal point is the exception to the shared names: "rp" in red but "gpoint" in
  // green.
  const Case cases[] = {{"-120", true, false, {"r-", "r1", "r2", "r0"}},
                        {"+45", false, false, {"g+", "g4", "g5"}},
                        {"2.5", true, true, {"r2", "rp", "r5"}},
                        {"1.5", false, false, {"g1", "gpoint", "g5"}}};
  for (const Case& k : cases) {
    Ref<Node> n =
        k.withFloat ? CreatImageNum::CreatNumWithFloat(k.text, k.red) : CreatImageNum::CreatNum(k.text, k.red);
    ASSERT_TRUE(n) << k.text;
    EXPECT_EQ(Pictures(*n), k.pictures) << k.text;
  }
  EXPECT_FALSE(CreatImageNum::CreatWord("不是状态")) << "a word without a picture builds nothing";
  Ref<Node> word = CreatImageNum::CreatWord("冰冻");
  ASSERT_TRUE(word);
  auto* s = word->GetComponentInChildren<Sprite>(true);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->spriteName(), "frozen");
  EXPECT_TRUE(s->hasSprite());
}

}  // namespace

namespace {

// The flying texts over a combatant, built from the content's templates under the screen stack's root.
class FlyingTexts : public DigitPictures {
 protected:
  void SetUp() override {
    DigitPictures::SetUp();
    // The base class may have skipped for want of content, and its return does not end this
    // function.
    if (IsSkipped()) return;
    // The flying texts become children of the UIManager node, which is where Shown looks for them,
    // so it has to exist before the first Create.
    stack = Node::Create("UIManager");
    stack->AddComponent<UIManager>();
    Ref<Node> cn = Node::Create("chara");
    chara = &cn->AddComponent<Charactor>();
    chara->hpBarPosition = Node::Create("hpBarPosition", cn.get());
    chara->hpBarPosition->SetPosition(Vec3(100, 200, 0));
  }
  void TearDown() override {
    // The screen manager lets go of its state while its node still exists; the base class then
    // resets the world.
    UIManager::ResetAll();
    DigitPictures::TearDown();
  }
  // What shows now, in the order it was made: digit pictures, a word's picture or a label's text, and the arrow.
  std::vector<std::string> Shown() const {
    // Builds one string for each visible text. Digit pictures come first, then labels, a word's
    // picture and the arrow, as the walk meets them. Texts that are hidden or being destroyed are
    // left out.
    std::vector<std::string> out;
    for (const auto& n : stack->children()) {
      if (n->IsDestroying() || !n->activeSelf()) continue;
      std::string s;
      if (auto* num = n->GetComponent<CreatImageNum>(); num && num->gird)
        for (const auto& d : num->gird->children())
          if (auto* sp = d->GetComponent<Sprite>()) s += sp->spriteName();
      n->Walk([&](Node& part) {
        // The text's own node and numGo are passed over. The return ends the visit to that one
        // node, not the walk.
        if (&part == n.get() || part.name == "numGo") return;
        // This "+" only joins a label to what stands before it: "g1g2g0+吸伤" is three digits and a
        // label. A drawn plus sign appears as the picture "g+", as in "g+g4g5".
        if (auto* l = part.GetComponent<Label>()) s += (s.empty() ? "" : "+") + l->shownText();
        if (part.name == "word")
          if (auto* sp = part.GetComponent<Sprite>()) s += sp->spriteName();
        if (part.name == "arrow")
          if (auto* sp = part.GetComponent<Sprite>()) s += ":" + sp->spriteName();
      });
      out.push_back(s);
    }
    return out;
  }
  void Run(float seconds) {
    // Steps of 0.01 s, with 0.5 added before the cast so that a product just under a whole number
    // does not lose a step: 0.05 s is 5 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) World::Get().Tick(0.01);
  }
  Ref<Node> stack;
  Charactor* chara = nullptr;
};

}  // namespace

// The texts show sorted by kind, one every 0.8 s; numbers and words live 1.5 s, attribute changes 1 s.
TEST_F(FlyingTexts, AQueueShowsItsKindsInOrderOneEvery0_8Seconds) {
  using V = std::vector<std::string>;
  // Given as number, word, attribute, but shown as word, number, attribute, because the queue is
  // sorted by kind. They start at about 0, 0.8 and 1.6 s.
  FlyNumber::Create(*chara, {{"-120", FlyType::BLOOD}, {"眩晕", FlyType::NONE}, {"防御", FlyType::UP}}, *chara);
  Run(0.05f);
  EXPECT_EQ(Shown(), (V{"vertigo"}));
  Run(0.8f);
  EXPECT_EQ(Shown(), (V{"vertigo", "r-r1r2r0"}));
  Run(0.8f);  // 1.65 s: the word's 1.5 s are over
  EXPECT_EQ(Shown(), (V{"r-r1r2r0", "防御:up"}));
  // The number ends at 0.8 + 1.5 = 2.3 s and the attribute at 1.6 + 1 = 2.6 s, so both are gone at
  // this check.
  Run(1.0f);  // 2.65 s
  EXPECT_EQ(Shown(), (V{})) << "the number at 2.3 s, the attribute after its 1 s";
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// One text at a time: a pair's number carries its label without a plus sign; zero, empty and unreadable texts
// show nothing; a plain positive number gets its plus sign; an attribute word with an arrow rises or sinks, and
// sounds its rise or fall when it is one of the seven attribute words.
TEST_F(FlyingTexts, EachKindOfTextShowsAsItsPictures) {
  struct Case {
    TextType text;
    std::vector<std::string> shown;
    float rise;  // sign of the move over its first second
    const char* sound = nullptr;
  };
  const Case cases[] = {
      {{"120,吸伤3", FlyType::PARALLEL}, {"g1g2g0+吸伤"}, 1},
      {{"-35,克制", FlyType::PARALLEL}, {"r-r3r5+克制"}, 1},
      {{"0,吸伤3", FlyType::PARALLEL}, {}, 0},
      {{"x,吸伤3", FlyType::PARALLEL}, {}, 0},
      {{"45", FlyType::BLOOD}, {"g+g4g5"}, 1},
      {{"0", FlyType::BLOOD}, {}, 0},
      {{"", FlyType::NONE}, {}, 0},
      {{"冰冻", FlyType::NONE}, {"frozen"}, 1},
      {{"闪避", FlyType::PRESHOW}, {"闪避"}, 1},
      {{"暴2击2", FlyType::NONE}, {"暴击"}, 1},  // the digits are the word's colour marks, not drawn
      {{"攻击1", FlyType::UP}, {"攻击:up"}, 1, "battleCommon/AttrAdd"},
      {{"速度", FlyType::DOWN}, {"速度:down"}, -1, "battleCommon/AttrMinus"},
      {{"血量", FlyType::UP}, {"血量:up"}, 1},
  };
  std::vector<std::string> asked;
  AudioClips::Loader before = AudioClips::clipLoader;
  // Records each clip name asked for and answers with no clip. It holds a reference to the local
  // asked, so the old loader has to be back in place before the test returns; an ASSERT inside the
  // loop could leave early and keep this one installed.
  AudioClips::clipLoader = [&asked](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
    asked.push_back(name);
    done(nullptr);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.text);
    asked.clear();
    FlyNumber::Create(*chara, {k.text}, *chara);
    Run(0.02f);
    EXPECT_EQ(Shown(), k.shown);
    EXPECT_EQ(asked, k.sound ? std::vector<std::string>{k.sound} : std::vector<std::string>{});
    Node* made = nullptr;
    for (const auto& n : stack->children())
      if (!n->IsDestroying()) made = n.get();
    if (made) {
      const float y0 = made->localPosition().y;
      Run(0.5f);
      // Multiplying by the expected sign turns both directions into one check: a sinking text
      // moves by a negative amount, and times -1 that is above 0.
      EXPECT_GT((made->localPosition().y - y0) * k.rise, 0) << "moves its way";
      EXPECT_NEAR(made->localScale().x, 0.5f, 1e-5f);
    }
    // With the runs before it this makes over 2.1 s, longer than the 1.5 s a text lives, so the
    // next case starts with an empty stack.
    Run(1.6f);
    EXPECT_TRUE(Shown().empty());
  }
  AudioClips::clipLoader = before;
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A combatant whose head-bar anchor is gone shows no texts.
TEST_F(FlyingTexts, ACombatantWithoutItsHeadBarAnchorShowsNothing) {
  DestroyImmediate(chara->hpBarPosition);
  chara->hpBarPosition = Ref<Node>();
  FlyNumber::Create(*chara, {{"-120", FlyType::BLOOD}, {"眩晕", FlyType::NONE}}, *chara);
  Run(0.05f);
  EXPECT_TRUE(Shown().empty());
  // Reaches the second text's turn at 0.8 s, so the check covers the whole queue and not only its
  // first entry.
  Run(0.8f);
  EXPECT_TRUE(Shown().empty());
}

// A cast's banner slides in on the caster's side with the skill's name and the caster's head; a transformation's
// carries the hero's name and "变身". Without a definition the banner keeps the template's text. Once slid in, the
// head stays on the screen; each goes after 2.5 s.
TEST_F(FlyingTexts, BannersNameTheSkillOrTheTransformationOnTheCastersSide) {
  PutTable<SkillConst>({Row<SkillConst>([](SkillConst& s) {
    s.id = 1071;
    s.name = "晨光冲击";
  })});
  PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) {
    r.id = 4;
    r.name = "晨露";
  })});
  struct Case {
    const char* name;
    std::function<void()> show;
    const char* banner;
    std::string text;
  };
  // Three arguments are skill, hero and side; two are hero and side and announce a transformation.
  // Skill 999 and hero 5 have no row in the tables above, which is what the last two cases need.
  const Case cases[] = {
      {"left cast", [] { FlyNumber::Create(1071, 4, true); }, "SkillTips1", "晨光冲击"},
      {"right cast", [] { FlyNumber::Create(1071, 4, false); }, "SkillTips2", "晨光冲击"},
      {"transformation", [] { FlyNumber::Create(4, true); }, "SkillTips1", "晨露变身"},
      {"unknown skill", [] { FlyNumber::Create(999, 4, true); }, "SkillTips1", ""},
      {"unknown hero", [] { FlyNumber::Create(5, false); }, "SkillTips2", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.show();
    ASSERT_EQ(stack->children().size(), 1u);
    Node& banner = *stack->children()[0];
    EXPECT_NE(banner.name.find(k.banner), std::string::npos) << banner.name;
    auto* tips = banner.GetComponent<CreatImageNum>();
    ASSERT_TRUE(tips && tips->labelSkillName && tips->headIcoTexture);
    EXPECT_EQ(tips->labelSkillName->text(), k.text);
    // The head's node is named by the hero's id even when no definition exists: 5 in the last
    // case, 4 in the others.
    EXPECT_EQ(tips->headIcoTexture->node().name, k.name == std::string("unknown hero") ? "5" : "4");
    Run(0.5f);  // slid in: the head's ring stays on the narrowest screen, which is 960 wide
    Node* ring = banner.FindDeep("ring");
    auto* ringWidget = ring ? ring->GetComponent<Widget>() : nullptr;
    ASSERT_TRUE(ringWidget);
    // The ring's offset within the banner is added to the banner's own to place it on the stack.
    // Its outer edge, half its width further out, may lie at most half the design width from the
    // middle.
    const float ringX = banner.localPosition().x + ring->localPosition().x;
    EXPECT_LE(std::abs(ringX) + ringWidget->size().x / 2, UiRoot::kDesignWidth / 2) << ringX;
    // 0.5 + 1.9 = 2.4 s, just before the banner's end; the next 0.2 s pass it. From then on the
    // children are asked again, because the banner reference may point to a node that is gone.
    Run(1.9f);
    EXPECT_FALSE(banner.IsDestroying());
    Run(0.2f);
    EXPECT_TRUE(stack->children().empty() || stack->children()[0]->IsDestroying()) << "gone after 2.5 s";
    // One more tick clears a banner that is still being destroyed, as the next case expects
    // exactly one child.
    World::Get().Tick(0.01);
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// The built effects of the stacking buffs carry their decorations on a part at the waist: spawned at a combatant's
// feet, that part bobs about its height as its component gives, and the pinwheel of the third spins.
TEST_F(DigitPictures, TheBuiltStackingBuffEffectsBobAndSpin) {
  // The effect's text names these components, so they are registered before InstantiateText reads
  // it.
  SmallEffects::Register();
  Templates3D::Register();
  std::string files = Paths::Join(Paths::BuiltinFolder(), "files");
  if (!std::filesystem::exists(files)) files = Paths::Join(Paths::BuiltinFolder(), "../files");
  struct Case {
    int type;
    float amplitude;
  };
  for (const Case& k : {Case{7044, 0.4f}, Case{7045, 0.8f}, Case{7046, 0.25f}}) {
    SCOPED_TRACE(k.type);
    std::ifstream in(files + "/effects/Effects_common_buff_" + std::to_string(k.type) + ".xml");
    ASSERT_TRUE(in) << "no built effect";
    const std::string xml((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    Ref<Node> fx = Templates::InstantiateText(xml, "buff", nullptr, &error);
    ASSERT_TRUE(fx) << error;
    Node* part = fx->FindDeep("decorate");
    ASSERT_TRUE(part);
    auto* deco = part->GetComponent<SkillDecorateBase>();
    ASSERT_TRUE(deco);
    // The rest height is taken before the first tick and serves as the middle for both swings.
    const float rest = deco->startY;
    float low = 1e9f, high = -1e9f;
    // 60 ticks make 0.6 s, more than the 0.44 s period of 7045, so the part passes its highest and
    // lowest point. The tolerance of 0.02 allows for a peak that falls between two ticks.
    for (int i = 0; i < 60; ++i) {
      World::Get().Tick(0.01);
      low = std::min(low, part->position().y);
      high = std::max(high, part->position().y);
    }
    EXPECT_NEAR(rest, 0.8f, 1e-4f);
    EXPECT_NEAR(high - rest, k.amplitude, 0.02f);
    EXPECT_NEAR(rest - low, k.amplitude, 0.02f);
    if (k.type == 7046) {
      // Only 7046 has a part that spins, so the base pointer is cast to reach rotMain, whose
      // rotation must differ from a default one after the ticks.
      auto* spin = dynamic_cast<SkillDecorate7046*>(deco);
      ASSERT_TRUE(spin && spin->rotMain);
      EXPECT_FALSE(spin->rotMain->rotation() == Quat()) << "turned";
    }
    DestroyImmediate(fx);
  }
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}
