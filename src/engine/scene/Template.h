// Templates: screens, cells and scenes described in XML and built into nodes. An element's name picks a registered
// builder ("button", "grid", "node", ...); `style="a b"` merges theme styles before the element's own attributes;
// `<include src="..."/>` inserts another template; `view="PropsView"` (or a `<component type="..."/>` child) adds a
// component registered by name; a component's Outlets are bound by name before its create step runs.
// A bad template (unknown element, attribute or style, bad value, missing include or outlet) gives an error
// naming the file and line, and builds nothing.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The attributes of one element: its styles' first, then its own. Reading marks an attribute used; an own
// attribute that nobody read is reported as unknown.
class Attributes {
 public:
  Attributes(std::string where, std::string element) : where_(std::move(where)), element_(std::move(element)) {}
  // The place is worked out by `where(context, offset)` when first asked for: only errors need it.
  using WhereFn = std::string (*)(const void* context, std::ptrdiff_t offset);
  Attributes(WhereFn where, const void* context, std::ptrdiff_t offset, std::string element)
      : element_(std::move(element)), whereFn_(where), whereContext_(context), whereOffset_(offset) {}

  const std::string& element() const { return element_; }
  const std::string& where() const;  // "file.xml:12"
  bool Has(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = "") const;
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  Vec2 GetVec2(std::string_view name, Vec2 fallback = {}) const;  // "x y" (or one number for both)
  Vec3 GetVec3(std::string_view name, Vec3 fallback = {}) const;  // "x y z" ("x y" gives z 0)
  ::Color GetColor(std::string_view name, ::Color fallback = ::Color::White()) const;
  std::vector<std::string> List(std::string_view name) const;  // split on blanks
  // Throws a TemplateError naming the file and line.
  [[noreturn]] void Fail(std::string_view message) const;

  // For the loader.
  void Set(std::string name, std::string value, bool own);
  std::vector<std::string> UnusedOwn() const;
  // Name and value, in the order first set.
  const std::vector<std::pair<std::string, std::string>>& all() const { return values_; }

 private:
  // An element has a handful of attributes and its builder asks for many that it lacks: a flat list searched
  // in place is far cheaper than a map with a key made for every question.
  enum Flag : unsigned char { kOwn = 1, kUsed = 2 };
  static constexpr size_t kTypical = 12;  // styles' and own attributes of a busy element
  const std::string* Find(std::string_view name) const;
  mutable std::string where_;
  std::string element_;
  mutable WhereFn whereFn_ = nullptr;
  const void* whereContext_ = nullptr;
  std::ptrdiff_t whereOffset_ = 0;
  std::vector<std::pair<std::string, std::string>> values_;
  mutable std::vector<unsigned char> flags_;  // of values_, by index
};

struct TemplateContext;

// Builds the node of one element: adds its components, reads its attributes. `node` already has the name and
// the common attributes (name, active, tag, layer, pos, rot, scale) applied.
using ElementBuilder = std::function<void(Node& node, const Attributes& attrs, TemplateContext& ctx)>;

struct TemplateContext {
  std::string file;
  // Set by a builder that builds its element's children itself.
  bool skipChildren = false;
  // Builds the children of the current element under `parent` (for builders that wrap them, e.g. a scroll view
  // that puts them in its content node).
  std::function<void(Node& parent)> buildChildren;
};

namespace Templates {

// Element builders, by element name.
void RegisterElement(std::string element, ElementBuilder builder);
bool HasElement(std::string_view element);

// Components created by name (`view="X"` or `<component type="X" .../>`). The component reads its attributes in
// ReadAttributes (see TemplateComponent).
using ComponentFactory = std::function<std::shared_ptr<Component>()>;
void RegisterComponent(std::string type, ComponentFactory factory);
template <class T>
void RegisterComponent(std::string type) {
  RegisterComponent(std::move(type), [] { return std::static_pointer_cast<Component>(MakeComponent<T>()); });
}
bool HasComponent(std::string_view type);

// Styles: `<styles><style name="rose" for="button" sprite="btn_rose"/></styles>`. A style named like an element
// applies to every such element first. A style may take another's values with `base="name"`.
void LoadStyles(std::string_view path);
void LoadStylesText(std::string_view xml, std::string_view file);
void ClearStyles();

// Where templates come from: folders searched in order for "path", "path.xml". A source function, when set,
// is asked first (the asset system plugs in here).
void AddFolder(std::string folder);
void ClearFolders();
using Source = std::function<std::optional<std::string>(std::string_view path)>;
void SetSource(Source source);
void ClearCache();

// Builds the template at `path` under `parent` (or as a root). On error logs it, sets `error`, and returns empty.
Ref<Node> Instantiate(std::string_view path, Node* parent = nullptr, std::string* error = nullptr);
// The same from text; `file` names it in errors.
Ref<Node> InstantiateText(std::string_view xml, std::string_view file, Node* parent = nullptr,
                          std::string* error = nullptr);
bool Exists(std::string_view path);

}  // namespace Templates

// A component that reads attributes when a template creates it by name.
class TemplateComponent : public Component {
 public:
  virtual void ReadAttributes(const Attributes& attrs) {}
};
