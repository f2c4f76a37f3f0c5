/*
 * Keeps a table from controller name to factory and makes screens from it. Open creates a
 * controller and hands it to the UI manager, whose stack holds it from then on; the table itself
 * keeps only factories.
 */
#include "ui/Screens.h"

#include "engine/base/OrderedMap.h"
#include "ui/UIManager.h"

namespace {
// Built on first use, so a registration made during static initialization finds it ready.
OrderedMap<std::string, Screens::Factory>& Table() {
  static OrderedMap<std::string, Screens::Factory> table;
  return table;
}
}  // namespace

namespace Screens {

// Adding a name again replaces its factory.
void Add(const std::string& controllerName, Factory factory) { Table()[controllerName] = std::move(factory); }

bool Has(const std::string& controllerName) { return Table().Contains(controllerName); }

Ptr<BaseController> Create(const std::string& controllerName) {
  auto* f = Table().Find(controllerName);
  return f ? (*f)() : Ptr<BaseController>();
}

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [name, f] : Table()) out.push_back(name);
  return out;
}

std::string Current() {
  Ptr<BaseController> c = UIManager::getCurrUIController();
  return c ? c->name : std::string();
}

bool CurrentShown() {
  Ptr<BaseController> c = UIManager::getCurrUIController();
  return !c || c->CheckLoadViewFinish();
}

bool Open(const std::string& controllerName) {
  Ptr<BaseController> c = Create(controllerName);
  return c && UIManager::NextMoudle(c);
}

}  // namespace Screens
