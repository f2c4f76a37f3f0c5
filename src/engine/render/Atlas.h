// Atlas: many sprites in one picture, or in a few, described by a JSON file beside them:
//   {"texture": "theme.png", "sprites": [{"name": "btn_gold", "x": 0, "y": 0, "w": 120, "h": 48,
//                                         "border": [left, bottom, right, top]}], "scale": 0.5}
// in pixels, origin top-left; `border` (the nine-slice insets) is optional. `scale` (optional, 1 by default) is
// design units per picture pixel: a picture painted at twice the design size says 0.5. Sprites are found by name.
// An atlas in pages names its pictures in order, `"pages": ["theme.png", "theme_house.png"]`, and each sprite its
// page (`"page": 1`, 0 by default). Its first page, the sprites that every screen shows, is read at once and
// stays; the others are read when something first shows one of their sprites and leave GL and memory again while
// nothing draws them, so that the sprites of a few screens cost nothing elsewhere.
#pragma once
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/render/gl/Texture.h"

struct SpriteFrame {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;                // in the picture, origin top-left
  int left = 0, bottom = 0, right = 0, top = 0;  // nine-slice insets
  int page = 0;                                  // the atlas's picture that holds it
  bool HasBorder() const { return left || bottom || right || top; }
};

class Atlas {
 public:
  Atlas(std::string name, Ptr<Texture> texture) : name_(std::move(name)) { pages_.push_back(std::move(texture)); }
  // The pages draw in the order that one picture would give their sprites.
  Atlas(std::string name, std::vector<Ptr<Texture>> pages) : name_(std::move(name)), pages_(std::move(pages)) {
    if (pages_.size() > 1)
      for (const Ptr<Texture>& page : pages_)
        if (page) page->SetDrawGroup(this);
  }

  // Reads the JSON file and the pictures it names (relative to the JSON file). Null, with `error`, on failure.
  static Ptr<Atlas> Load(const std::string& jsonPath, std::string* error = nullptr);
  // From the JSON text and the pictures already loaded (one for each page).
  static Ptr<Atlas> Parse(const std::string& name, const std::string& json, Ptr<Texture> texture,
                          std::string* error = nullptr);
  static Ptr<Atlas> Parse(const std::string& name, const std::string& json, std::vector<Ptr<Texture>> pages,
                          std::string* error = nullptr);

  void Add(SpriteFrame frame) {
    std::string key = frame.name;  // the frame is moved into the map before the key is read
    frames_.Set(key, std::move(frame));
  }
  const SpriteFrame* Find(const std::string& name) const { return frames_.Find(name); }
  bool Has(const std::string& name) const { return frames_.Contains(name); }
  std::vector<std::string> Names() const;

  const std::string& name() const { return name_; }
  float unitScale = 1;  // design units per picture pixel
  // The first page's picture, or a page's.
  const Ptr<Texture>& texture(int page = 0) const { return pages_.at(size_t(page)); }
  // The picture that holds the sprite.
  const Ptr<Texture>& texture(const SpriteFrame& frame) const { return texture(frame.page); }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  std::string name_;
  std::vector<Ptr<Texture>> pages_;
  OrderedMap<std::string, SpriteFrame> frames_;
};
