// The widget elements of templates. Call WidgetElements::Register() once at start, before the first template.
//
// Every element with a widget takes: size "w h" (design units; a sprite's own size when left out), pivot "x y",
// color, alpha, depth, anchor (center left right top bottom top-left top-right bottom-left bottom-right stretch)
// with margin "x y" (cover="true": a screen anchor keeps its picture's shape and crops), hit ("block" catches touches
// even where nothing is drawn, "pass" lets them through), hit-size "w h" with hit-offset "x y" (the area that takes
// touches, when it is not the widget's rectangle), drag ("move" or "clone", with restrict = none horizontal vertical
// hold) and drop-surface="true".
//
//   ui          design-height                         the root (usually made in code)
//   panel       depth alpha clip="w h" clip-offset     orders, fades and clips its subtree
//   frame                                              an empty rectangle to anchor and lay out against
//   sprite      sprite type=(simple sliced filled) fill=(horizontal vertical radial) fill-amount invert
//               flip=(none horizontal vertical both) grey
//   picture     file grey cover                        a whole picture (SetTexture from code); cover="true" keeps
//                                                      its shape and crops to the widget's
//   label       text font-size text-color outline="width colour" align=(left center right)
//               overflow=(shrink clamp grow fit) spacing="x y" max-lines tags typewriter=chars-per-second
//   digits      value prefix spacing                   a number drawn with sprites prefix + digit
//   button      sprite pressed disabled sound text font-size text-color outline interactable
//   toggle      on off group value linked="names" allow-none text
//   tabs        items="a b c" item-size on off group selected font-size spacing
//   progress    value sprite fg fill text font-size    (slider: also thumb thumb-size steps)
//   scrollbar   vertical bar-size value sprite fg
//   scroll      sprite padding axis=(vertical horizontal both) fit-lock panel-depth; its children scroll
//   grid        columns cell="w h" centred             (row, column: spacing centred fit)
//   wrap        item-size min max cull                 cells that wrap around as a scroll view moves
//   dropdown    items selected sprite list-sprite item-sprite font-size
//   input       placeholder password max-length value sprite font-size text-color
//   scene-view                                         where a 3D camera draws inside the UI (see SceneView)
//   window      title title-font-size title-spacing sprite title-sprite title-size close close-sprite padding
//               panel-depth grow-tall backdrop="sprite" (a picture over the whole screen behind it) shade="alpha"
//               (the screen below dimmed, and its touches taken); children go in its body
//
// Sprites used when a template names none (a theme atlas provides them): btn_gold, panel, ribbon, close, well,
// tab_on, tab_off, check_on, check_off, bar_bg, bar_fill, thumb, input.
#pragma once

namespace WidgetElements {
void Register();
}  // namespace WidgetElements
