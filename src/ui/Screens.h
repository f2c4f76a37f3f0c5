// Screens by class name: each feature registers its screens here once, so the scripted player can name the
// current screen (`screen PropsController`) and open one by name (`open PropsController`), and the UI manager can
// make the first screen of the start scene without knowing the login feature.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "ui/BaseController.h"

namespace Screens {

using Factory = std::function<Ptr<BaseController>()>;
void Add(const std::string& controllerName, Factory factory);

// Registers a controller by its class name and its view as a template component by the view's class name.
template <class C, class V>
void Register(const std::string& controllerName, const std::string& viewName) {
  Templates::RegisterComponent<V>(viewName);
  Add(controllerName, [] { return Ptr<BaseController>(MakePtr<C>()); });
}

bool Has(const std::string& controllerName);
// A new controller of that class, or nothing when none is registered.
Ptr<BaseController> Create(const std::string& controllerName);
std::vector<std::string> Names();

// The scripted player's two commands: the name of the current screen's controller ("" with no screen), and
// opening a screen by name through the stack (false when no such screen is registered or it refused to open).
std::string Current();
// Whether the current screen's view has been built and shown (true with no screen).
bool CurrentShown();
bool Open(const std::string& controllerName);

}  // namespace Screens
