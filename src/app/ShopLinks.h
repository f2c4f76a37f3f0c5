// Where the shop meets the hall and the guide: the guide overlay takes the lottery while its steps run.
#pragma once

void LinkShop();
