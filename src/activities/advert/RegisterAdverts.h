// The advert screen and the turntable: their screens, the navigator key and the reward dispatcher's entries.
#pragma once

void RegisterAdverts();
