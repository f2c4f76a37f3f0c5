// Atlas: many sprites in one picture, described by a JSON file beside it:
//   {"texture": "theme.png", "sprites": [{"name": "btn_gold", "x": 0, "y": 0, "w": 120, "h": 48,
//                                         "border": [left, bottom, right, top]}], "scale": 0.5}
// in pixels, origin top-left; `border` (the nine-slice insets) is optional. `scale` (optional, 1 by default) is
// design units per picture pixel: a picture painted at twice the design size says 0.5. Sprites are found by name.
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
  bool HasBorder() const { return left || bottom || right || top; }
};

class Atlas {
 public:
  Atlas(std::string name, Ptr<Texture> texture) : name_(std::move(name)), texture_(std::move(texture)) {}

  // Reads the JSON file and the picture it names (relative to the JSON file). Null, with `error`, on failure.
  static Ptr<Atlas> Load(const std::string& jsonPath, std::string* error = nullptr);
  // From the JSON text and a picture already loaded.
  static Ptr<Atlas> Parse(const std::string& name, const std::string& json, Ptr<Texture> texture,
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
  const Ptr<Texture>& texture() const { return texture_; }

 private:
  std::string name_;
  Ptr<Texture> texture_;
  OrderedMap<std::string, SpriteFrame> frames_;
};
