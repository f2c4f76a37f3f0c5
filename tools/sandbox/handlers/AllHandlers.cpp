#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

void AddAllHandlers(GameCalls& calls) {
  AddStartHandlers(calls);
  AddBattleHandlers(calls);
}
