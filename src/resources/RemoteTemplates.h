// Screen templates from the remote asset system. A screen marked REMOTE has its template "UIPrefab/" + path in
// the remote catalog; Fetch loads it and books it in the handle cache as a screen template under path, and the
// template source installed by Install answers "UIPrefab/" + path from that booking, so Templates::Instantiate
// builds it like a built-in one. Built-in templates are untouched: the source answers only booked paths.
#pragma once
#include <string>

#include "engine/scene/Routine.h"

namespace RemoteTemplates {

// Plugs the source into the template loader.
void Install();
// Ends once the template of `path` (below "UIPrefab/") is booked and loaded, or has failed to load.
Routine Fetch(std::string path);
// Whether a loaded template is booked for `path`.
bool Has(const std::string& path);

}  // namespace RemoteTemplates
