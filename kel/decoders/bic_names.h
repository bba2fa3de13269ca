// Name tables of the bus-controller primitives, used by both directions of the controller's interface.
#pragma once

// Timeslot allocation types; 3 to 6 are no valid entry.
inline constexpr const char* timeslot_names[] = {"COMPANDED",        "LINEAR",           "13_KBIT",
                                                 "INVALID_TS_ENTRY", "INVALID_TS_ENTRY", "INVALID_TS_ENTRY",
                                                 "INVALID_TS_ENTRY", "NO_AUDIO",         "DATA"};

// Audio type of a peripheral.
inline constexpr const char* audio_types[] = {"INACTIVE", "64K_ALAW",  "128K_LINEAR",
                                              "13K",      "6p5K",      "LOOPBACK",
                                              "DIGITAL_AUDIO_INTERFACE", "DATA_SERVICES"};
