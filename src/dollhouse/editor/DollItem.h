// A cell of the furniture store: a category (its caption, its icon and the kinds in store) or one kind of piece
// (its name, its picture and a shade over a kind the player does not own). Its click hands the cell's parameter to
// a handler: the key and ";" and the id for an owned kind, the id alone for one not owned.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

class Label;
class Sprite;

class DollItem : public Component {
 public:
  DollItem() = default;
  DollItem(const DollItem&) = default;

  static constexpr const char* kIconFolder = "bundle/Icos/Props/";
  // The category icon's sprite is named by the category key under this prefix.
  static constexpr const char* kCategorySprite = "house_type_";

  std::string Key;
  int32_t id = 0;
  std::string path = kIconFolder;
  // What the click hands on: "key;id" or the id as text.
  std::string parameter;

  // A category cell.
  void Init(const std::string& str);
  // A kind of piece; `state` marks a kind the player does not own.
  void Init(int32_t itemId, std::function<void(DollItem&)> handler, bool state);

 private:
  Label* label_name() const;
};
