#pragma once
// The column a call takes in the contest's files and lists: 12 characters wherever a call stands in a fixed
// layout (libraries, pools, station list, classification row, error list, the console's lists).

#include "common/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace volpe {

// A call is at most as wide as the call columns of the stores.
inline constexpr std::size_t kLarghezzaCall = 12;

// `call` as its column holds it: blank-filled and cut to 12 characters.
inline std::string call_in_colonna(std::string_view call) {
    return fit(call, kLarghezzaCall);
}

} // namespace volpe
