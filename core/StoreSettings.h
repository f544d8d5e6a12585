#pragma once
// Fixed values of the protected store. Stored entries read back only with the values they were
// written with, so these must never change once a build has been released.

#include <cstdint>

namespace StoreSettings {

// Mask applied to every stored int and float.
inline constexpr std::int32_t SAIT = 0x3D5A19C7;
// Multiplier of the int and float check function.
inline constexpr std::uint32_t INT_HASH_MULTIPLIER = 0x045D9F3Bu;

// Development builds keep keys and values in the clear (the LIFEPATH_DEV_MODE build option);
// a device build never does.
#ifdef LIFEPATH_DEV_MODE
inline constexpr bool DEV_MODE = true;
#else
inline constexpr bool DEV_MODE = false;
#endif

}  // namespace StoreSettings
