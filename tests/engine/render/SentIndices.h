#pragma once

// Counts, in this test program, the indices that draws of indexed triangles hand to GL: the triangles the
// rasteriser takes through its vertex work and set-up. Every GL call of the program still goes on to the driver.
namespace SentIndices {
long Count();
}
