/*
 * Keeps an unowned pointer to the installed push table, which must outlive its use through
 * Process.
 */
#include "net/PushTable.h"

#include "engine/base/Fault.h"

namespace {
PushTable* processTable = nullptr;
}

PushTable& PushTable::Process() {
  if (!processTable) throw EmptyAccess("PushTable: no push table installed");
  return *processTable;
}

void PushTable::InstallProcess(PushTable* table) { processTable = table; }
