// The daily quiz's screens, its navigator key and the window it takes from the world configuration.
#pragma once

void RegisterQuiz();
