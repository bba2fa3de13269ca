// Content decoders of the short-burst-messaging (SBM) air-interface messages, registered in the SBM
// message-type table of the air-interface dispatcher; the access request is also reached from the
// radio-resource access request when its reason for access is SBM. Each takes octet 2 of the message;
// the dispatcher has narrowed the record to the end of the carried message.
#pragma once

#include <cstdint>

#include "parse_msg.h"

void Prim_Sbm_ArmParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_AdnmParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_PlvqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_PlvrParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_DsvqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_DsvrParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_DataDownloadParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_Sbm_PeerToPeer_DownloadResponseParser(const uint8_t* content, Rec& r,
                                                uint16_t length);

// The payload elements from p, count being the octets from p to the end of the content; a count
// outside 1-4093 prints nothing.
void Prim_Sbm_PayloadParser(const uint8_t* p, Rec& r, int count);

// Access decisions, shared with the radio-resource to SBM primitives.
inline constexpr const char* access_disposition_names[] = {
    "SBM_ADI_APPROVED", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown",
    "SBM_ADI_DENIED",   "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "SBM_ADI_DENIED_LOCK",
};

inline constexpr const char* access_detail_code_names[] = {
    "SBM_ADC_SUCCESS",       "SBM_ADC_MO_SUCCESS",     "SBM_ADC_SUCCESS_BAD_LOC", "unknown",
    "unknown",               "unknown",                "unknown",                 "unknown",
    "unknown",               "unknown",                "SBM_ADC_SBD_TIMEOUT",     "SBM_ADC_MO_QUEUE_FULL",
    "SBM_ADC_MO_TOO_BIG",    "SBM_ADC_INCOMPLETE",     "SBM_ADC_PROTOCOL_ERROR",  "SBM_ADI_DENIED_LOCK",
};

