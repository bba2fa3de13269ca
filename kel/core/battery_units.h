// Battery-gauge units: voltage 4.88 mV / 32, current 1.042 mA / 8, capacity 0.417 mAh, temperature
// 1/256 degree. Shared by the battery decoders' text and the battery CSV rows.
#pragma once

#include <cstdint>

inline double gauge_volts(int16_t raw) { return raw * 0.00488 / 32.0; }
inline double gauge_amperes(int16_t raw) { return raw * 0.001042 / 8.0; }
inline double gauge_ampere_hours(int16_t raw) { return raw * 0.000417; }
inline double gauge_celsius(int16_t raw) { return raw / 256.0; }
