#include "resources/RegisterResources.h"

#include <string>
#include <vector>

#include "config/DbUtil.h"
#include "config/StartupLoading.h"
#include "config/XmlUtils.h"
#include "engine/assets/Assets.h"
#include "resources/ABHelper.h"
#include "resources/Addressables.h"
#include "resources/GameStartUpdater.h"
#include "resources/LoadingManager.h"

namespace {

std::optional<std::string> ArchiveText(const std::string& entry) {
  const std::vector<uint8_t>* bytes = DbUtil::Entry(entry);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> ArchiveAbList() {
  std::optional<std::string> text = ArchiveText("AssetBundles.xml");
  if (!text) return {};
  return XmlForm<std::vector<std::string>>::Read(*text).value_or(std::vector<std::string>{});
}

}  // namespace

void RegisterResources() {
  ABHelper::archiveEntry = ArchiveText;
  ABHelper::archiveLoaded = [] { return DbUtil::xmlLoadFinish; };
  ABHelper::loadAbList = ArchiveAbList;
  HotUpdateLink::addUpdater = GameStartUpdater::Add;
  LandingHooks::subLoad = [](float start, float end) { LoadingManager::instance().SubLoad(start, end); };
  LandingHooks::easyMove = [](float to) { LoadingManager::instance().EasyMove(to); };
  AddressablesExt::Reset();
  AACacheInitTool::Reset();
  AACacheInitTool::Begin();
}
