// The module keys that configuration rows and navigation links name: an item's sources, a task's "go" button and
// the become-stronger guide lead to the feature under its key.
#pragma once
#include <string_view>

namespace FromModule {
// Gives each feature key a named constant, so code compares and passes these instead of loose
// literals. The text on the right is what must match the data, and it is not always the constant's
// name: COMBINE_S, COMBINE_R, COMBINE_TH and MAIL_ROB are spelled with a hyphen, the TIPS_ keys
// keep their underscore, and SPVP stands for "SUPERARENA". Changing a text therefore breaks the
// rows that name it, while renaming a constant touches only code. The comparison of such views is
// case-sensitive.
inline constexpr std::string_view PVE = "PVE", PVEELITE = "PVEELITE", QUEST = "QUEST", PVP = "PVP", SHOP = "SHOP",
                                  COMBINE = "COMBINE", COMBINE_S = "COMBINE-S", COMBINE_R = "COMBINE-R",
                                  COMBINE_TH = "COMBINE-TH", MAIL_ROB = "MAIL-ROB", STARPVE = "STARPVE",
                                  EXPPVE = "EXPPVE", MAGICSHOP = "MAGICSHOP", ARMY = "ARMY", PACK = "PACK",
                                  ARENA = "ARENA", RANK = "RANK", ROB = "ROB", DOLLHOUSE = "DOLLHOUSE",
                                  FRIENDS = "FRIENDS", ROLE = "ROLE", GOLD = "GOLD", EXPERIENCE = "EXPERIENCE",
                                  BUYGOLD = "BUYGOLD", BUYMANUAL = "BUYMANUAL", HOUSEITEM = "HOUSEITEM", MAIL = "MAIL",
                                  CHAT = "CHAT", TASK = "TASK", ROLEEQUIP = "ROLEEQUIP", ROLEEXP = "ROLEEXP",
                                  ROLESKILL = "ROLESKILL", ROLESOPH = "ROLESOPH", CHARGE = "CHARGE", RADAR = "RADAR",
                                  PET = "PET", ROLERELATION = "ROLERELATION", ROLESHIFT = "ROLESHIFT",
                                  ROLEGARMENT = "ROLEGARMENT", LINEUP = "LINEUP", TIPS_FACE = "TIPS_FACE",
                                  TIPS_ELEMENT = "TIPS_ELEMENT", TIPS_BUFF = "TIPS_BUFF", ACTIVITY = "ACTIVITY",
                                  ACTIVITYCENTER = "ACTIVITYCENTER", ANSWERQUESTION = "ANSWERQUESTION",
                                  LEAGUE = "LEAGUE", FREEDIAMOND = "FREEDIAMOND", SPVP = "SUPERARENA",
                                  FIRSTCHARGE = "FIRSTCHARGE";

}  // namespace FromModule
