// Plugs the hero features into the base: the hero red-point rules, the line-up fighting power of the session, and
// the head icon components that templates name. Call once at start, after the UI frame.
#pragma once

void RegisterHeroes();
