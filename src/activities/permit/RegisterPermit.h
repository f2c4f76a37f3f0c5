#pragma once

// The season pass screen, its rows and the hall's key for it.
void RegisterPermit();
