// The picture of an award and the short text of a count, shared by every icon of the game. A picture is named by
// the item id, the item definition's icon id, a pet's model id, a role id ending in 9, or "-" and the type code
// for the resources; the asset folders in front of the name are `GameTool`'s.
#pragma once
#include <cstdint>
#include <string>

class Award;
class Pack;

namespace ChapterHelper {

// `tipsIdShow` asks for the item id rather than the definition's icon id (the tips pop-up wants the item).
std::string AwardToImg(const Award& award, bool tipsIdShow);
std::string PackToImg(const Pack& pack);
std::string IdToImg(int32_t id);
// The atlas sprite of a picture, for the icons that draw sprites: "prop_" and the picture's name, apart from the
// other sprites that a number names.
std::string ImageSprite(const std::string& imageName);
// Below 10000 the number itself; then 万 and 亿 forms with a few decimals.
std::string GetStringContentByNum(int64_t num);

}  // namespace ChapterHelper
