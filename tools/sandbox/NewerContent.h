// A second content build made from the first: one picture of the served content drawn anew (its colours turned),
// in a bundle of a new name, with a new catalog and version file. The sandbox serves it for `server content newer`,
// so that the client's hot update has something to find.
#pragma once
#include <string>

namespace NewerContent {

// The picture that the newer build redraws: the hall's sky.
inline constexpr const char* kKey = "bundle/BigBackground/HallSky";

// Writes the newer build of `folder` into a fresh folder beside the temporary files and returns it; empty with
// `error` set when the build cannot be read or the picture is missing.
std::string Make(const std::string& folder, std::string& error);

}  // namespace NewerContent
