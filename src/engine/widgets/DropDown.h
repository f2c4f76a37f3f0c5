// DropDown: a button that shows the chosen item and, when clicked, a list of the items over everything else.
// Choosing one closes the list and fires `onChange`; a touch outside closes it. Selecting from code fires too.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

class DropDown : public Component, public PointerReceiver {
 public:
  std::string listSprite = "well";  // the list's background
  std::string itemSprite;           // each row's background (none by default)
  float itemHeight = 40;
  float fontSize = 20;
  Color textColor = Color::Rgb(0x5D411D);
  Signal<int, const std::string&> onChange;

  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& items() const { return items_; }
  int selected() const { return selected_; }
  void Select(int index, bool notify = true);
  bool isOpen() const { return static_cast<bool>(popup_); }
  void Open();
  void Close();

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 private:
  void ShowChoice();
  std::vector<std::string> items_;
  int selected_ = -1;
  Ref<Node> popup_;
};
