// Plugs the decorating editor into the house: the home's edit button opens it, and the house's cameras reach it.
#pragma once

void RegisterDollHouseEditor();
