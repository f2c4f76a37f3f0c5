#include "hall/RegisterHall.h"

#include "config/XmlSysConfig.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "ui/UiHooks.h"

namespace {
// What the guide keeps beyond the session data: the next account starts with a chain made from its own start
// step.
void TearDownGuide() { XmlSysConfig::ResetGuideChain(); }
}  // namespace

void RegisterHall() {
  PlayerGuiderInstance::InstallFactory();
  UiHooks::onTearDown.Add(Callback<>(&TearDownGuide));
}
