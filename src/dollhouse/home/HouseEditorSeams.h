// What the house's cameras and floor ask of the decorating editor while it is open. The editor fills these slots
// when it registers; an empty slot means no editor, and the house then behaves as on the home screen.
#pragma once
#include <functional>

class BaseView;

namespace HouseEditorSeams {
// Whether a view is the decorating editor's.
inline std::function<bool(const BaseView*)> isEditorView;
// The editor's zoom button follows the camera's distance; its placement controls follow the changed view.
inline std::function<void()> updateScaleButton;
inline std::function<void()> updateControlPostionWithScaleHouse;

inline bool IsEditorView(const BaseView* v) { return isEditorView && isEditorView(v); }
}  // namespace HouseEditorSeams
