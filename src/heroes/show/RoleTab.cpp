#include "heroes/show/RoleTab.h"

#include <map>

#include "engine/scene/Node.h"

namespace {

std::map<int, RoleTabs::Factory>& Factories() {
  static std::map<int, RoleTabs::Factory> f;
  return f;
}

// A position whose tab comes later: its template's content shows, and being told the hero changes nothing.
class QuietTab : public Component, public IRoleTab {
 public:
  void SetRoleModelShow(RoleModelShow*) override {}
  void Init(const Ptr<RoleConfig>&, bool, bool) override {}
};

}  // namespace

void RoleTabs::Register(int position, Factory factory) { Factories()[position] = std::move(factory); }

void RoleTabs::Clear() { Factories().clear(); }

IRoleTab* RoleTabs::Make(int position, Node& tabRoot) {
  auto it = Factories().find(position);
  if (it != Factories().end() && it->second)
    if (IRoleTab* tab = it->second(tabRoot)) return tab;
  return &tabRoot.AddComponent<QuietTab>();
}
