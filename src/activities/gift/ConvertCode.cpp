/*
 * Trims and sends a gift code, then clears the input field of the profile without waiting for the
 * server's answer.
 */
#include "activities/gift/ConvertCode.h"

#include <vector>

#include "api/ReqCdKey.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextInput.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/ItemRecords.h"
#include "ui/MsgToast.h"

namespace ConvertCode {

std::optional<std::string> CodeToSend(const std::string& input) {
  std::string code = Text::Trim(input);
  if (code.empty()) return std::nullopt;
  return code;
}

void OnClickConvertButton(const std::string& input) {
  const std::optional<std::string> code = CodeToSend(input);
  if (!code) {
    MsgToastController::Show(kEmpty);
    return;
  }
  ArmyInformationView* profile = ArmyInformationView::Instance();
  // The reply may come after the profile has closed; the Ref lets the callback see that.
  Ref<ArmyInformationView> owner(profile);
  ReqCdKey().Exchange(Callback<std::vector<Ptr<Award>>>([owner](std::vector<Ptr<Award>> awards) {
                        // An empty award list shows no success and leaves the gift-code panel
                        // open.
                        if (awards.empty()) return;
                        MsgToastController::Show(kDone);
                        if (owner) owner->OnClickCloseConvertButton();
                      }),
                      *code);
  // The code was copied out of the input before, so emptying the field cannot change what is sent.
  if (profile)
    if (Node* field = profile->node().FindDeep("label_code"))
      if (TextInput* in = field->GetComponent<TextInput>()) in->SetValue("");
}

}  // namespace ConvertCode
