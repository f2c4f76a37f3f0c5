// The screens of the UI framework for a session started before the frame plugged its own: the same ones.
#include "ui/UiNetScreens.h"
#include "net/ServerListenerView.h"

void NetScreens::InstallUi() { UiNetScreens::Plug(); }
