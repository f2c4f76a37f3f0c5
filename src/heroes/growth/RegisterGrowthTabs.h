// The fashion, relations, transformation and rings tabs of the hero detail screen, with their pop-ups (face
// level-up, line-up bonds) and the rows that other screens embed.
#pragma once

void RegisterGrowthTabs();
