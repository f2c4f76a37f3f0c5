/*
 * Registers the editor's controller with its view and fills the hooks by which the home screen and
 * the house reach the editor. It has to run before RegisterHouseLife, which wraps the openEditor
 * hook set here; run later, it would overwrite that wrapper.
 */
#include "dollhouse/editor/RegisterEditor.h"

#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/home/HouseEditorSeams.h"
#include "dollhouse/home/MainDollHouse.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

void RegisterDollHouseEditor() {
  Screens::Register<DollHouseController, DollHouseView>("DollHouseController", "DollHouseView");
  MainDollHouseView::openEditor = [](Ptr<BaseController> editor, Ref<DollHouseInfo> house) {
    auto* c = dynamic_cast<DollHouseController*>(editor.get());
    if (!c) return;
    // Set before the screen is opened, so that the controller already knows its house by then.
    c->dollHouseInfo = house;
    UIManager::NextMoudle(editor);
  };
  HouseEditorSeams::isEditorView = [](const BaseView* v) { return dynamic_cast<const DollHouseView*>(v) != nullptr; };
  HouseEditorSeams::updateScaleButton = [] {
    if (DollHouseView* v = DollHouseView::Instance()) v->UpdateScaleButton();
  };
  HouseEditorSeams::updateControlPostionWithScaleHouse = [] { DollHouseView::UpdateControlPostionWithScaleHouse(); };
}
