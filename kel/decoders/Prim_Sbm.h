// Content decoders of the short-burst-messaging (SBM) air-interface messages, registered in the SBM
// message-type table of the air-interface dispatcher; the access request is also reached from the
// radio-resource access request when its reason for access is SBM. Each takes octet 2 of the message;
// the dispatcher has narrowed msg_end to the end of the carried message.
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
