// Names of the bearer fields that the AT-command task and call control exchange in both directions.
#pragma once

// Eight entries for values 0 to 7; entry 5 marks its value as invalid, which keeps the later names
// at their positions.
inline constexpr const char* call_type_names[] = {"SPEECH",
                                                  "UNRES_DIGITAL_INFO",
                                                  "AUDIO_3_1KHZ",
                                                  "FAX_GR_3",
                                                  "SPEECH_FOLLOW_UNRES_DIGI_INFO",
                                                  "INVALID_INFO_TRANS_CAP_5",
                                                  "AUX_SPEECH",
                                                  "SPEECH_FAX"};
// Entry 0 is the undefined rate and entries 1 to 7 name the rates, so a lookup by value covers
// eight values.
inline constexpr const char* user_rate_names[] = {"UNDEFINED RATE",  "USER_RATE_300",   "USER_RATE_1200",
                                                  "USER_RATE_2400",  "USER_RATE_4800",  "USER_RATE_9600",
                                                  "USER_RATE_12000", "USER_RATE_1200_75"};
// Nine modem types for values 0 to 8, with no modem at 0.
inline constexpr const char* modem_type_names[] = {"MODEM_TYPE_NONE",
                                                   "MODEM_TYPE_V_21 (TELEPHONY)",
                                                   "MODEM_TYPE_V_22",
                                                   "MODEM_TYPE_V_22_BIS",
                                                   "MODEM_TYPE_V_23 (TELEPHONY)",
                                                   "MODEM_TYPE_V_26_TER",
                                                   "MODEM_TYPE_V_32",
                                                   "MODEM_TYPE_MODEM_FOR_UNDEF_IFACE",
                                                   "MODEM_TYPE_AUTOBAUDING_TYPE_1"};
// Entry 0 is one stop bit, entry 1 two.
inline constexpr const char* stop_bit_names[] = {"NUM_STOP_BITS_1", "NUM_STOP_BITS_2"};
// Entry 0 is seven data bits, entry 1 eight.
inline constexpr const char* data_bit_names[] = {"NUM_DATA_BITS_7", "NUM_DATA_BITS_8"};
// Eight parity values 0 to 7; the reserved names at 1, 6 and 7 keep even, none and the two forced
// parities at 2 to 5.
inline constexpr const char* parity_names[] = {"ODD_PARITY",         "RESERVED_PARITY_1", "EVEN_PARITY",
                                               "NO_PARITY",          "FORCED_TO_0_PARITY", "FORCED_TO_1_PARITY",
                                               "RESERVED_PARITY_6", "RESERVED_PARITY_7"};
