// The 3D elements of templates: <camera>, <light>, <particles>, <box-collider>, <blob-shadow>, <billboard>, <line>
// and <flat-shape>, each adding its component to the element's node, so scenes and effects are written as text.
//   <particles name="sparkle" pos="0 1 0" rate="30" lifetime="0.8" color="#FFE08A" gravity="0 -1 0"/>
//   <camera name="MainCamera" tag="MainCamera" fov="25" depth="0" mask="0 20" clear="color" background="#2F2117"/>
//   (keep-width="1.7778": on a narrower viewport the camera keeps the width that it shows at that aspect)
//   <flat-shape shape="square" size="0.3 0.3" color="#FFFFFF" alpha="0.7"/>: an unlit flat square (or, with
//   shape="arrow", an arrow along +x) in the node's x-z plane (plane="xy": its x-y plane), seen from both sides
#pragma once

namespace Templates3D {

// Registers the elements once; calling again does nothing.
void Register();

}  // namespace Templates3D
