// The order of two values, with raw values -1, 0 and 1 (a sort direction where "same" means none).
#pragma once

namespace dazizo {

enum class ComparisonResult : int { orderedAscending = -1, orderedSame = 0, orderedDescending = 1 };

} // namespace dazizo
