// The rows of the activity center's direct-purchase panel: declared with the other package rows.
#pragma once
#include "activities/packages/Packages.h"
