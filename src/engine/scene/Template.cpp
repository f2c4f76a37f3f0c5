/*
 * Turns XML templates into node trees. A path becomes text, the text a parsed document kept in a
 * cache, and a Builder recurses through its elements, filling an Attributes list for each and
 * handing it to the registered builder. The tree grows detached; its outlets are bound, and only
 * then is it adopted under the caller's parent. Names are looked up in one shared Registry during
 * the build, so elements, components and styles must be registered before a template that uses
 * them is built. Failures travel as exceptions: the Instantiate functions turn them into a log
 * line and an empty Ref, while the style loaders let them through.
 */
#include "engine/scene/Template.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/WorldImpl.h"

// --- attributes --------------------------------------------------------------------------------------------------

namespace {
// Attribute names are short and many share a length ("size", "text", "type"): the first letter, compared in place,
// turns most of them away before the rest is compared.
bool SameName(const std::string& held, std::string_view name) {
  if (held.size() != name.size()) return false;
  for (size_t k = 0; k < name.size(); ++k)
    if (held[k] != name[k]) return false;
  return true;
}
}  // namespace

// Every getter goes through here, so even a Has() counts as reading the attribute. The returned
// pointer leads into values_ and may dangle after the next Set.
const std::string* Attributes::Find(std::string_view name) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (SameName(values_[i].first, name)) {
      flags_[i] |= kUsed;
      return &values_[i].second;
    }
  return nullptr;
}

bool Attributes::Has(std::string_view name) const { return Find(name) != nullptr; }

std::string Attributes::Get(std::string_view name, std::string_view fallback) const {
  const std::string* v = Find(name);
  return v ? *v : std::string(fallback);
}

int Attributes::Int(std::string_view name, int fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  auto n = Text::ParseInt(*v);
  // The fallback stands in only for an absent attribute; one that is present but malformed is an
  // error.
  if (!n) Fail("attribute " + std::string(name) + "=\"" + *v + "\" is not a whole number");
  return *n;
}

float Attributes::Float(std::string_view name, float fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  auto n = Text::ParseFloat(*v);
  if (!n) Fail("attribute " + std::string(name) + "=\"" + *v + "\" is not a number");
  return *n;
}

bool Attributes::Bool(std::string_view name, bool fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  if (*v == "true" || *v == "1" || *v == "yes") return true;
  if (*v == "false" || *v == "0" || *v == "no") return false;
  Fail("attribute " + std::string(name) + "=\"" + *v + "\" is not true or false");
}

namespace {
// Calls `f` with each run of non-blank characters of `text`.
template <class F>
void ForEachWord(std::string_view text, F&& f) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    // Trailing blanks leave an empty run at the end, which is dropped: " a  b " gives "a" and "b",
    // and a blank text gives no calls at all.
    if (i > start) f(text.substr(start, i - start));
  }
}

// Up to three numbers and how many the text held (a fourth is counted, not kept).
struct Few {
  float v[3] = {};
  int n = 0;
};

Few Numbers(const Attributes& a, std::string_view name, const std::string& text) {
  Few out;
  ForEachWord(text, [&](std::string_view w) {
    auto n = Text::ParseFloat(w);
    if (!n) a.Fail("attribute " + std::string(name) + "=\"" + text + "\" is not a list of numbers");
    // Counting past the third lets callers reject long lists: "1 2 3 4" ends with n = 4 and v =
    // {1, 2, 3}, which GetVec3 refuses instead of cutting short.
    if (out.n < 3) out.v[out.n] = *n;
    ++out.n;
  });
  return out;
}
}  // namespace

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  auto n = Numbers(*this, name, *v);
  // One number fills both axes: "5" gives (5, 5). An attribute that is present but blank has n = 0
  // and fails below, unlike an absent one.
  if (n.n == 1) return {n.v[0], n.v[0]};
  if (n.n != 2) Fail("attribute " + std::string(name) + "=\"" + *v + "\" needs two numbers");
  return {n.v[0], n.v[1]};
}

Vec3 Attributes::GetVec3(std::string_view name, Vec3 fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  auto n = Numbers(*this, name, *v);
  if (n.n == 2) return {n.v[0], n.v[1], 0};
  if (n.n != 3) Fail("attribute " + std::string(name) + "=\"" + *v + "\" needs three numbers");
  return {n.v[0], n.v[1], n.v[2]};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  const std::string* v = Find(name);
  if (!v) return fallback;
  Color c;
  if (!Color::Parse(v->c_str(), c))
    Fail("attribute " + std::string(name) + "=\"" + *v + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
  return c;
}

std::vector<std::string> Attributes::List(std::string_view name) const {
  std::vector<std::string> out;
  const std::string* v = Find(name);
  if (!v) return out;
  ForEachWord(*v, [&](std::string_view w) { out.emplace_back(w); });
  return out;
}

const std::string& Attributes::where() const {
  // A null whereFn_ means where_ is already final, either given to the constructor or worked out
  // by an earlier call. Until then the context must stay alive, since it is read here.
  if (whereFn_) {
    where_ = whereFn_(whereContext_, whereOffset_);
    whereFn_ = nullptr;
  }
  return where_;
}

void Attributes::Fail(std::string_view message) const {
  throw TemplateError(where() + ": <" + element_ + "> " + std::string(message));
}

// Replaces an existing value in place, so the last call wins while the attribute keeps its first
// position. The flags are replaced too: an element's own value over a style's must be read again
// to count as used. flags_ and values_ must grow together, as they share indices.
void Attributes::Set(std::string name, std::string value, bool own) {
  unsigned char flags = own ? kOwn : 0;  // a style's value may go unread
  for (size_t i = 0; i < values_.size(); ++i)
    if (SameName(values_[i].first, name)) {
      values_[i].second = std::move(value);
      flags_[i] = flags;
      return;
    }
  if (values_.empty()) {
    values_.reserve(kTypical);
    flags_.reserve(kTypical);
  }
  values_.emplace_back(std::move(name), std::move(value));
  flags_.push_back(flags);
}

std::vector<std::string> Attributes::UnusedOwn() const {
  std::vector<std::string> out;
  // Equality with kOwn alone picks what is own and unread: a read own attribute holds kOwn |
  // kUsed, and a style's value never has kOwn.
  for (size_t i = 0; i < values_.size(); ++i)
    if (flags_[i] == kOwn) out.push_back(values_[i].first);
  return out;
}

// --- registry ----------------------------------------------------------------------------------------------------

namespace {

struct Doc {
  std::string file;
  std::string text;
  pugi::xml_document xml;
  std::vector<size_t> lineStarts;
  std::string Where(const pugi::xml_node& n) const { return WhereAt(n.offset_debug()); }
  std::string WhereAt(ptrdiff_t offset) const {
    auto off = static_cast<size_t>(std::max<ptrdiff_t>(0, offset));
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), off);
    return file + ":" + std::to_string(it - lineStarts.begin());
  }
  static std::string WhereIn(const void* doc, ptrdiff_t offset) {
    return static_cast<const Doc*>(doc)->WhereAt(offset);
  }
};

// A named set of attribute values. `base` is kept as a name and looked up when the style is
// applied, so styles may be loaded in any order.
struct Style {
  std::string forElement, base, where;
  OrderedMap<std::string, std::string> values;
};

struct Registry {
  std::unordered_map<std::string, ElementBuilder> elements;
  std::unordered_map<std::string, Templates::ComponentFactory> components;
  std::unordered_map<std::string, Style> styles;
  std::vector<std::string> folders;
  Templates::Source source;
  std::unordered_map<std::string, std::shared_ptr<Doc>> cache;
};

// Created on first use, so registration works even from static initialisers in other source files.
// "node" is built in with a builder that adds nothing.
Registry& R() {
  static Registry r = [] {
    Registry x;
    x.elements["node"] = [](Node&, const Attributes&, TemplateContext&) {};
    return x;
  }();
  return r;
}

std::shared_ptr<Doc> Parse(std::string text, std::string file) {
  auto d = std::make_shared<Doc>();
  d->file = std::move(file);
  d->text = std::move(text);
  d->lineStarts.push_back(0);
  for (size_t i = 0; i < d->text.size(); ++i)
    if (d->text[i] == '\n') d->lineStarts.push_back(i + 1);
  // Naming UTF-8 keeps pugixml from converting the text, so its offsets match the bytes that
  // lineStarts was counted from.
  auto res = d->xml.load_buffer(d->text.data(), d->text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!res) {
    auto off = static_cast<size_t>(std::max<ptrdiff_t>(0, res.offset));
    auto it = std::upper_bound(d->lineStarts.begin(), d->lineStarts.end(), off);
    throw TemplateError(d->file + ":" + std::to_string(it - d->lineStarts.begin()) + ": " + res.description());
  }
  return d;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<std::string> FindText(std::string_view path, std::string& file) {
  std::string p(path);
  auto& r = R();
  if (r.source)
    if (auto t = r.source(p)) {
      file = p;
      return t;
    }
  // Both spellings are tried in one folder before the next: with folders A and B, "A/x.xml" beats
  // "B/x". `file` is set only when text is found.
  for (auto& folder : r.folders)
    for (const std::string& candidate : {p, p + ".xml"})
      if (auto t = ReadFile(folder + "/" + candidate)) {
        file = folder + "/" + candidate;
        return t;
      }
  return std::nullopt;
}

std::shared_ptr<Doc> Load(std::string_view path) {
  auto& r = R();
  std::string key(path);
  if (auto it = r.cache.find(key); it != r.cache.end()) return it->second;
  std::string file;
  auto text = FindText(path, file);
  if (!text) throw TemplateError("template '" + key + "' not found");
  auto d = Parse(std::move(*text), file);
  // The key is the path as asked for, not the file found, so "x" and "x.xml" are cached apart. A
  // failed lookup or parse throws before this line and is tried afresh next time.
  r.cache[key] = d;
  return d;
}

// `where` names the place in errors; null for the element's own place.
void ApplyStyle(Attributes& a, const std::string& name, const std::string* whereOrNull, int depth) {
  auto& r = R();
  auto where = [&] { return whereOrNull ? *whereOrNull : a.where(); };
  auto it = r.styles.find(name);
  if (it == r.styles.end()) throw TemplateError(where() + ": unknown style '" + name + "'");
  // The check runs for bases too, so a base limited to another element fails even when the style
  // built on it has no limit.
  if (!it->second.forElement.empty() && it->second.forElement != a.element())
    throw TemplateError(where() + ": style '" + name + "' is for <" + it->second.forElement + ">, not <" + a.element() +
                        ">");
  // Stops a cycle of bases, which would otherwise recurse without end. Depths 0 to 16 pass, so a
  // chain may hold 17 styles.
  if (depth > 16) throw TemplateError(where() + ": style '" + name + "' bases on itself");
  // The base goes first so that the style's own values replace it. Errors about the base name the
  // place of the style that asked for it, not that of the element.
  if (!it->second.base.empty()) ApplyStyle(a, it->second.base, &it->second.where, depth + 1);
  for (auto& [k, v] : it->second.values) a.Set(k, v, false);
}

// Each value is set only when present, which leaves the node's defaults alone otherwise.
void ApplyCommon(Node& n, const Attributes& a) {
  if (a.Has("tag")) n.tag = a.Get("tag");
  if (a.Has("layer")) n.layer = a.Int("layer");
  if (a.Has("pos")) n.SetLocalPosition(a.GetVec3("pos"));
  if (a.Has("rot")) n.SetLocalEulerAngles(a.GetVec3("rot"));
  if (a.Has("scale")) {
    auto s = a.List("scale");
    // GetVec3 refuses a single number, so uniform scale is handled here: "2" gives (2, 2, 2).
    n.SetLocalScale(s.size() == 1 ? Vec3::One() * a.Float("scale") : a.GetVec3("scale"));
  }
}

std::shared_ptr<Component> MakeNamed(const std::string& type, const Attributes& at) {
  auto& r = R();
  auto it = r.components.find(type);
  if (it == r.components.end()) throw TemplateError(at.where() + ": unknown component '" + type + "'");
  return it->second();
}

// State of one build. After an exception `depth` is left raised, so a Builder serves a single
// BuildFrom call.
struct Builder {
  // Nodes, attributes and error places refer into these documents by address; holding them here
  // lets the cache be cleared during a build.
  std::vector<std::shared_ptr<Doc>> docs;  // kept while building
  int depth = 0;

  // Builds `el` under `parent` (detached tree), or as the detached root when parent is null.
  std::shared_ptr<Node> Build(const Doc& doc, const pugi::xml_node& el, Node* parent,
                              const std::vector<std::pair<std::string, std::string>>& overrides) {
    // Every level of elements counts, not just includes, and an include takes two: one for itself
    // and one for the root it brings in.
    if (++depth > 64) throw TemplateError(doc.Where(el) + ": templates include each other too deeply");
    std::string element = el.name();
    if (element == "include") return BuildInclude(doc, el, parent, overrides);

    Attributes a(&Doc::WhereIn, &doc, el.offset_debug(), element);
    auto& r = R();
    // From here to the overrides the order of Set calls is the precedence, lowest first: the style
    // named like the element, listed styles from left to right, the element's own attributes, then
    // the include's overrides.
    if (r.styles.count(element)) ApplyStyle(a, element, nullptr, 0);
    std::string styleList = el.attribute("style").as_string();
    for (auto& o : overrides)
      if (o.first == "style") styleList = o.second;
    ForEachWord(styleList, [&](std::string_view s) { ApplyStyle(a, std::string(s), nullptr, 0); });
    for (auto attr : el.attributes())
      if (std::strcmp(attr.name(), "style") != 0) a.Set(attr.name(), attr.value(), true);
    for (auto& o : overrides)
      if (o.first != "style") a.Set(o.first, o.second, true);

    auto builder = r.elements.find(element);
    if (builder == r.elements.end()) throw TemplateError(a.where() + ": unknown element <" + element + ">");

    std::shared_ptr<Node> detached;
    Node* node;
    std::string name = a.Get("name", element);
    if (parent) {
      node = Node::Create(name, parent).get();
    } else {
      detached = Node::CreateDetached(name);
      node = detached.get();
    }
    ApplyCommon(*node, a);
    // Read here so that it counts as used, but applied only at the end, after children and the
    // view are attached. An element's builder therefore runs before "active" has taken effect.
    bool active = a.Bool("active", true);
    std::string view = a.Get("view");

    TemplateContext ctx;
    ctx.file = doc.file;
    Node* childParent = node;
    // Only records the parent; the children are built after the builder returns. A builder can't
    // look at them yet, its last call wins, and the function must not be kept, as it refers to
    // locals of this call.
    ctx.buildChildren = [&](Node& p) { childParent = &p; };
    builder->second(*node, a, ctx);

    std::shared_ptr<Component> viewComponent;
    if (!view.empty()) {
      viewComponent = MakeNamed(view, a);
      if (auto* tc = dynamic_cast<TemplateComponent*>(viewComponent.get())) tc->ReadAttributes(a);
    }
    // Must follow the element builder and the view's ReadAttributes, since both share one
    // attribute list and either may be the reader of a given name.
    if (auto unused = a.UnusedOwn(); !unused.empty()) a.Fail("has unknown attribute '" + unused.front() + "'");

    if (!ctx.skipChildren) {
      // Text and comments between elements are passed over. Components from child elements join
      // the tree before this node's view does.
      for (auto child : el.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "component") == 0) {
          AddComponentElement(doc, child, *childParent);
        } else {
          Build(doc, child, childParent, {});
        }
      }
    }
    if (viewComponent) node->AddComponentInstance(viewComponent);
    if (!active) node->SetActive(false);
    --depth;
    // Null when a parent was given, because the node then belongs to that parent's tree.
    return detached;
  }

  void AddComponentElement(const Doc& doc, const pugi::xml_node& el, Node& node) {
    Attributes a(&Doc::WhereIn, &doc, el.offset_debug(), "component");
    for (auto attr : el.attributes()) a.Set(attr.name(), attr.value(), true);
    std::string type = a.Get("type");
    if (type.empty()) a.Fail("needs a type");
    auto c = MakeNamed(type, a);
    if (auto* tc = dynamic_cast<TemplateComponent*>(c.get())) tc->ReadAttributes(a);
    if (auto unused = a.UnusedOwn(); !unused.empty()) a.Fail("has unknown attribute '" + unused.front() + "'");
    node.AddComponentInstance(c);
  }

  std::shared_ptr<Node> BuildInclude(const Doc& doc, const pugi::xml_node& el, Node* parent,
                                     std::vector<std::pair<std::string, std::string>> overrides) {
    std::string src = el.attribute("src").as_string();
    if (src.empty()) throw TemplateError(doc.Where(el) + ": <include> needs src");
    std::shared_ptr<Doc> inc;
    try {
      inc = Load(src);
    } catch (const TemplateError& e) {
      // Puts the include's place before the inner message, so a failure deep in nested includes
      // reads as a trail from the outermost file inwards.
      throw TemplateError(doc.Where(el) + ": " + e.what());
    }
    docs.push_back(inc);
    auto root = inc->xml.document_element();
    if (!root) throw TemplateError(inc->file + ": empty template");
    // The include's own attributes override the included root's; outer overrides win over both.
    std::vector<std::pair<std::string, std::string>> merged;
    for (auto attr : el.attributes())
      if (std::strcmp(attr.name(), "src") != 0) merged.emplace_back(attr.name(), attr.value());
    // Appended last because Build sets overrides in order and the later one wins. If the included
    // root is itself an include, the merged list passes on through it in the same way.
    for (auto& o : overrides) merged.push_back(o);
    auto out = Build(*inc, root, parent, merged);
    // Pairs with the increment in Build, which returns straight into this function for an include
    // and so skips its own decrement.
    --depth;
    return out;
  }
};

// Gathers the missing outlets of the whole tree into one message, separated by "; ", so that a
// template can be mended in one pass.
void BindAll(Node& root, const std::string& file) {
  std::string missing;
  root.Walk([&](Node& n) {
    for (auto& c : n.components()) {
      std::string err;
      if (!c->BindOutlets(n, &err))
        missing += (missing.empty() ? "" : "; ") + SceneAccess::TypeName(*c) + " on '" + n.name + "' lacks " + err;
    }
  });
  if (!missing.empty()) throw TemplateError(file + ": missing outlets: " + missing);
}

Ref<Node> BuildFrom(const std::shared_ptr<Doc>& doc, Node* parent, std::string* error) {
  try {
    auto root = doc->xml.document_element();
    if (!root) throw TemplateError(doc->file + ": empty template");
    Builder b;
    b.docs.push_back(doc);
    // The root is built without a parent even when one was given: if building or binding throws,
    // the half-made tree is released and the parent has not been touched.
    auto tree = b.Build(*doc, root, nullptr, {});
    BindAll(*tree, doc->file);
    return Node::Adopt(std::move(tree), parent);
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("template: ") + e.what());
    // Written only on failure; on success the caller's string keeps what it held.
    if (error) *error = e.what();
    return {};
  }
}

}  // namespace

namespace Templates {

void RegisterElement(std::string element, ElementBuilder builder) {
  R().elements[std::move(element)] = std::move(builder);
}
bool HasElement(std::string_view element) { return R().elements.count(std::string(element)) != 0; }
void RegisterComponent(std::string type, ComponentFactory f) { R().components[std::move(type)] = std::move(f); }
bool HasComponent(std::string_view type) { return R().components.count(std::string(type)) != 0; }

void LoadStylesText(std::string_view xml, std::string_view file) {
  auto doc = Parse(std::string(xml), std::string(file));
  for (auto el : doc->xml.document_element().children("style")) {
    std::string name = el.attribute("name").as_string();
    if (name.empty()) throw TemplateError(doc->Where(el) + ": <style> needs a name");
    Style s;
    s.where = doc->Where(el);
    for (auto attr : el.attributes()) {
      std::string k = attr.name();
      if (k == "name") continue;
      if (k == "for") {
        s.forElement = attr.value();
      } else if (k == "base") {
        s.base = attr.value();
      } else {
        s.values.Set(k, attr.value());
      }
    }
    // A later style of the same name replaces the earlier one completely; their values are not
    // merged.
    R().styles[name] = std::move(s);
  }
}

void LoadStyles(std::string_view path) {
  std::string file;
  auto text = FindText(path, file);
  if (!text) throw TemplateError("styles '" + std::string(path) + "' not found");
  LoadStylesText(*text, file);
}

void ClearStyles() { R().styles.clear(); }
void AddFolder(std::string folder) { R().folders.push_back(std::move(folder)); }
void ClearFolders() { R().folders.clear(); }
void SetSource(Source source) { R().source = std::move(source); }
// Drops only the cache's hold on the documents. Needed for changed template text to be seen, since
// Load does not check its source again.
void ClearCache() { R().cache.clear(); }

// Tells only that text can be found; it is not parsed, so Instantiate may still fail.
bool Exists(std::string_view path) {
  if (R().cache.count(std::string(path))) return true;
  std::string file;
  return FindText(path, file).has_value();
}

Ref<Node> Instantiate(std::string_view path, Node* parent, std::string* error) {
  std::shared_ptr<Doc> doc;
  // Load throws before BuildFrom and its own handler are reached, so its errors are reported here
  // in the same form.
  try {
    doc = Load(path);
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("template: ") + e.what());
    if (error) *error = e.what();
    return {};
  }
  return BuildFrom(doc, parent, error);
}

Ref<Node> InstantiateText(std::string_view xml, std::string_view file, Node* parent, std::string* error) {
  try {
    return BuildFrom(Parse(std::string(xml), std::string(file)), parent, error);
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("template: ") + e.what());
    if (error) *error = e.what();
    return {};
  }
}

}  // namespace Templates
