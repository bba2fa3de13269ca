// Names shared by the interface-processor and user-interface decoders.
#pragma once

// Response of the interface processor's PIN and registration requests.
inline constexpr const char* td_ip_response_codes[] = {"IP_RESPONSE_NO_ERROR",
                                                       "IP_RESPONSE_PH_SIM_PIN_REQUIRED",
                                                       "IP_RESPONSE_SIM_PIN_REQUIRED",
                                                       "IP_RESPONSE_SIM_PUK_REQUIRED",
                                                       "IP_RESPONSE_NO_PIN_REQUIRED",
                                                       "IP_RESPONSE_INCORRECT_PASSWORD",
                                                       "IP_RESPONSE_PIN_OPERATION_UNSUPPORTED",
                                                       "IP_RESPONSE_PIN_ERROR",
                                                       "IP_RESPONSE_PIN_UNABLE_TO_PROCESS",
                                                       "IP_RESPONSE_INVALID_DATA",
                                                       "IP_RESPONSE_OPERATION_NOT_SUPPORTED",
                                                       "IP_RESPONSE_OPERATION_NOT_ALLOWED",
                                                       "IP_RESPONSE_NETWORK_TIMEOUT"};
// State of a user-interface feature such as the mute.
inline constexpr const char* mmiloc_feature_state[] = {"TD_MMILOC_FEATURE_STATE_OFF", "TD_MMILOC_FEATURE_STATE_ON"};
