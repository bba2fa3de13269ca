// Reason codes of a data-over-voice connection, shared by the DAV log and DAV -> user-interface decoders.
#pragma once

inline constexpr const char* RC[] = {"Normal Close",
                                     "Timeout occurred waiting for MC_OPEN_ACK",
                                     "DAVSS_STATUS_DAT Timer Expired",
                                     "DAVSS_IWF Requested Switch Out",
                                     "No DAV Peripheral Available",
                                     "NO IWF Available",
                                     "Unsupported DAT",
                                     "User terminated DAV session"};
