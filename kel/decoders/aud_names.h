// Vocoder state names that several audio interfaces carry.
#pragma once

// Three names; a lookup by value has entries for 0 to 2 only.
inline constexpr const char* mvi_config_names[] = {"MVI_CONFIG_CP_NULL_MVI", "MVI_CONFIG_CP_H_MVI",
                                                   "MVI_CONFIG_CP_X_MVI"};
// Entry 0 is a voice decoder subframe, entry 1 one with comfort noise.
inline constexpr const char* comfort_noise_names[] = {"VOICE decoder subframe", "CNI or VOICE_CNI decoder subframe"};
// Entry 0 disables data over voice, entry 1 enables it.
inline constexpr const char* modem_config_names[] = {"L1_MODEM_CONFIG_DISABLE_DAV_DATA",
                                                     "L1_MODEM_CONFIG_ENABLE_DAV_DATA"};
