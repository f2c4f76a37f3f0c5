// Apart from the login links: the hall's and the login road's headers each name a `FunctionBtn` of their own.
#include "app/UiLinks.h"
#include "hall/MainGame.h"
#include "ui/UiHooks.h"

void LinkUiToHall() {
  UiHooks::setHallTweenIn = [](bool on) { UIMainGameView::NextTweenIn = on; };
}
