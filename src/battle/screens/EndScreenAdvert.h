// The advert offer that the victory and defeat screens share.
#pragma once
#include <cstdint>

class Label;
class Node;

namespace EndScreenAdvert {
// Shows the offer when adverts are on for this player: the first award of the advert type's row, its picture on
// `icon` and its count on `rewardNum`, and the offer's button `adPlay`. Nothing shows without a row or an award.
void Show(int32_t adType, Node* adPlay, Node* icon, Label* rewardNum);
}  // namespace EndScreenAdvert
