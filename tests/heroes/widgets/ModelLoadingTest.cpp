// Loading a hero's model in its worn suit from the sample content, and the fall-back model.
#include "core/PersistInstance.h"
#include "heroes/rules/FashionModels.h"
#include "items/widgets/ContentFixture.h"

namespace {

class ModelLoading : public ContentTest {
 protected:
  // Runs the routine until the callback has set done, then returns the key it stored. Reset done
  // before each further call: a value left true would end the wait early and hand back the
  // previous key.
  std::string Load(Routine r) {
    PersistInstance::Instance().StartRoutine(std::move(r));
    Pump([&] { return done; });
    return key;
  }
  FashionModels::OnModel Keep() {
    return [this](Ptr<LoadedAsset> m) {
      done = true;
      // A null asset is stored as "none", so a failed load still ends the wait.
      key = m ? m->key : "none";
    };
  }
  bool done = false;
  std::string key;
};

TEST_F(ModelLoading, AnOwnedHeroWearsItsSuitAndOthersTheirPlainModel) {
  // Hero 3 is owned and wears suit 1, which adds S1 to the model's name; hero 4 has no record here
  // and loads plain M4.
  extra().fighters = {Row<PlayerRole>([](PlayerRole& r) {
    r.roleId = 3;
    r.suit = 1;
  })};
  EXPECT_EQ(Load(FashionModels::GetFashionModel(3, Keep())), "Assets/RoleModel/M3S1.prefab");
  done = false;
  EXPECT_EQ(Load(FashionModels::GetFashionModel(4, Keep())), "Assets/RoleModel/M4.prefab");
  done = false;
  EXPECT_EQ(Load(FashionModels::GetFashionModelForDollHouse(3, Keep())), "Assets/RoleModel/M3S1.prefab");
}

TEST_F(ModelLoading, AModelThatFailsToLoadIsReplacedByTheFallBack) {
  // The content has no M77S9, so M2 arrives in its place, while M5 loads as itself.
  EXPECT_EQ(Load(FashionModels::LoadModelOrFallback("M77S9", Keep())), "Assets/RoleModel/M2.prefab");
  done = false;
  EXPECT_EQ(Load(FashionModels::LoadModelOrFallback("M5", Keep())), "Assets/RoleModel/M5.prefab");
}

}  // namespace
