// What the screen framework asks of the login road: which views belong to it, and the update prompt's text and
// download page.
#pragma once

void LinkUi();
