// Texts that the common widgets show: amounts in their short display form.
#pragma once
#include <cstdint>
#include <string>

namespace UiText {

// Plain below 100000, then whole tens of thousands with "万", then whole hundreds of millions with "亿".
std::string DisplayValueResource(int64_t value);

}  // namespace UiText
