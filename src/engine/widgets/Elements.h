// The widget elements of templates: ui, panel, frame, sprite, picture, label, digits, button, toggle, tabs,
// progress, slider, scrollbar, scroll, grid, row, column, wrap, dropdown, input, scene-view and window. Every
// widget element also takes size, pivot, color, alpha, depth, anchor, margin, hit ("block" or "pass"), drag
// ("move" or "clone", with restrict) and drop-surface. Call once at start, before the first template is built.
#pragma once

namespace WidgetElements {
void Register();
}  // namespace WidgetElements
