// Flying texts over combatants and the battle banners. `FlyNumber` queues a combatant's texts (hp changes in digit
// pictures, status words as pictures, labels as text, attribute changes with an arrow) and lets each rise over its
// head bar and vanish, one every 0.8 s; it also shows the skill banner with the caster's head and the
// transformation banner. `CreatImageNum` builds the pieces from their templates.
//
//   FlyNumber::Create(chara, {{"-120", FlyType::BLOOD}, {"眩晕", FlyType::NONE}}, *ScenceInit::instance);
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/engine/TextType.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class Charactor;
class Texture;

// A text that parses as a 32-bit signed integer.
bool IsNum(const TextType& t);
// One of the seven attribute words that play a sound.
bool IsAttr(const TextType& t);

class CreatImageNum : public TemplateComponent {
 public:
  // Each template carries the parts it needs, found by these names: a number its row and digit, a banner its title
  // picture, head and text.
  Ref<Node> gird;
  Ref<Sprite> numGo;
  Ref<Sprite> skillName;
  Ref<Picture> headIcoTexture;
  Ref<Label> labelSkillName;

  static Ref<Node> CreatNum(const std::string& s, bool isRed);
  static Ref<Node> CreatNumWithFloat(const std::string& s, bool isRed);
  static Ref<Node> CreatWord(const std::string& str);
  static Ref<Node> CreatText(const std::string& str);
  static void GetInSmallCache(Picture& texture, const std::string& key);
  static Ref<Node> CreateSkillTips(int32_t skillId, int32_t roleid, bool isLeft);
  static Ref<Node> CreateShiftTips(int32_t roleid, bool isLeft);
  // The word pictures by word.
  static const std::map<std::string, std::string>& imgNames();
  // Empties the icon cache (the driver does so when a battle unloads).
  static void ClearSmallCache();
  static std::map<std::string, Ptr<Texture>>& smallCache();

  // Where the templates come from.
  static constexpr const char* kGo = "UIPrefab/Battle/ImageNum";
  static constexpr const char* kImageWord = "UIPrefab/Battle/ImageWord";
  static constexpr const char* kTextWord = "UIPrefab/Battle/TextWord";
  static constexpr const char* kSkillTipsGo1 = "UIPrefab/Battle/SkillTips1";
  static constexpr const char* kSkillTipsGo2 = "UIPrefab/Battle/SkillTips2";
  static constexpr const char* kUpDown = "UIPrefab/Battle/UpDown";

 private:
  static Ref<Node> Digits(const std::string& s, bool isRed, bool withFloat);

 protected:
  void Awake() override;
};

namespace FlyNumber {
// Sorts a combatant's texts by kind and shows them one after another, on `host`'s routine.
void Create(Charactor& pos, std::vector<TextType> list, Component& host);
// The skill banner.
void Create(int32_t skillId, int32_t roleId, bool isLeft);
// The transformation banner.
void Create(int32_t roleId, bool isLeft);

Routine ShowText(Ref<Charactor> pos, std::vector<TextType> list);
void Create(Charactor& pos, TextType& t, bool isRed);
void Create(Charactor& pos, const TextType& t);
void CreateNumAndText(Charactor& pos, const TextType& t);
void AddAnim(Node& go, Charactor& chara, const TextType& t);
void PlayAudio(const TextType& t);

// Texts live under this node (the screen stack's root); none outside a scene with screens.
Node* TextRoot();
}  // namespace FlyNumber
