#pragma once

// g++ 12's optimiser reports overflows, overlapping copies and uninitialised reads inside libstdc++'s std::string
// and std::expected that cannot happen (GCC bugs 105329, 105651 and their kin). Code that trips them goes between
// these two macros, with a line saying what it trips; other compilers see nothing.

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
/// Opens a region where g++ 12's known false positives are silenced.
#define DUDUV_GCC12_FALSE_POSITIVES_BEGIN                                                                              \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")                           \
      _Pragma("GCC diagnostic ignored \"-Wrestrict\"") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
/// Closes the region.
#define DUDUV_GCC12_FALSE_POSITIVES_END _Pragma("GCC diagnostic pop")
#else
#define DUDUV_GCC12_FALSE_POSITIVES_BEGIN
#define DUDUV_GCC12_FALSE_POSITIVES_END
#endif
