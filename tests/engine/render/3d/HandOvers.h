#pragma once

// Counts, in this test program, the times the drawing GL has queued must be finished before a call can go on, as
// a software rasteriser that bins a frame buffer's draws and hands them to its workers in one go finishes them: a
// copy or a read-back out of or into the frame buffer that has draws pending, and a draw into another frame buffer
// while one has. Every GL call of the program still goes on to the driver.
namespace HandOvers {
long Count();
}
