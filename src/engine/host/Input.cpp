/*
 * Hands over the gathered input and starts a new frame that keeps only hover, composition and held
 * buttons.
 */
#include "engine/host/Input.h"

InputFrame Input::TakeFrame() {
  InputFrame out = std::move(frame_);
  frame_ = InputFrame{};
  frame_.hover = out.hover;
  frame_.hasHover = out.hasHover;
  frame_.composition = out.composition;
  frame_.compositionCursor = out.compositionCursor;
  frame_.secondaryHeld = out.secondaryHeld;
  frame_.rightHeld = out.rightHeld;
  return out;
}
