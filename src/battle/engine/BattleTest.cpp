/*
 * Plays the sample battle through a chain of coroutines. PlaySample waits for the asset system,
 * settles the content address, reads the sample from the built-in folder and hands it to
 * LoadSample, which fills the shared BattleInstance. The scene id is then read back from there, so
 * the level can only be loaded after the sample. A missing or damaged sample ends the chain before
 * that.
 */
#include "battle/engine/BattleTest.h"

#include <pugixml.hpp>

#include "battle/engine/BattleInstance.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/host/Paths.h"
#include "model/BattleRecords.h"
#include "net/codec/RecordJson.h"
#include "resources/ABHelper.h"
#include "resources/Addressables.h"

namespace {
// Without a login nobody has named the content server: the account server's host serves it under "/content/".
Routine ReachContent() {
  // An address that is already set is kept.
  if (AddressablesExt::CustomNet) co_return;
  std::string origin = Global::hostUrl;
  if (origin.ends_with(Global::kAccountPath))
    origin.resize(origin.size() - std::string_view(Global::kAccountPath).size());
  const std::string content = origin + "/content/";
  AddressablesExt::SetCustomAddress(content, content);
  AssetHandle check = Assets::CheckForCatalogUpdates();
  co_await check;
  // A failed check does not stop the sample; it goes on with the catalogs at hand.
  if (check.Succeeded() && !check.Texts().empty()) {
    AssetHandle update = Assets::UpdateCatalogs(check.Texts());
    co_await update;
  }
}

Routine PlaySample() {
  co_await Until([] { return AACacheInitTool::Ready(); });
  co_await ReachContent();
  std::string text;
  if (!Paths::ReadFile(Paths::Join(Paths::BuiltinFolder(), BattleTest::kSample), text)) {
    Log::e("the sample battle is missing");
    co_return;
  }
  if (!BattleTest::LoadSample(text)) co_return;
  co_await ABHelper::LoadLevelAsync("Fight_" + BattleInstance::instance().BATTLE_SCENE_ID);
}
}  // namespace

bool BattleTest::LoadSample(const std::string& xmlText) {
  pugi::xml_document doc;
  if (!doc.load_string(xmlText.c_str())) {
    Log::e("the sample battle cannot be read");
    return false;
  }
  pugi::xml_node battle = doc.child("battle");
  auto info = MakePtr<BattlePosInfo>();
  auto field = MakePtr<BattleField>();
  // Both records are read into new objects and handed over only after the two succeed, so a
  // damaged sample leaves the earlier battle settings as they were.
  try {
    RecordFromJson(*info, battle.child("posInfo").text().as_string());
    RecordFromJson(*field, battle.child("field").text().as_string());
  } catch (const std::exception& e) {
    Log::e(std::string("the sample battle is damaged: ") + e.what());
    return false;
  }
  auto& bi = BattleInstance::instance();
  bi.SET_BATTLE_TYPE(RoleExecuteType::TEST);
  bi.CURR_BATTLE_GATEID = 0;
  bi.BATTLE_SCENE_ID = battle.attribute("scene").as_string("1");
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(field);
  return true;
}

void BattleTest::Start() { PersistInstance::Instance().StartRoutine(PlaySample()); }
