// Content decoders of the mobility-management air-interface messages, registered in the message-type
// tables of the air-interface dispatcher. Each takes octet 2 of the message; the dispatcher has narrowed the
// record to the end of the carried message, so every read stays inside it.
#pragma once

#include <cstdint>

#include "parse_msg.h"

void Prim_MmPeerToPeer_AuthReqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_AuthRespParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_CmServReqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_IdentTypeParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_ImsiDetachIndParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_LocuReqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_LocuAccParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_MobileIdParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_RejectCauseParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_MmPeerToPeer_TmsiReallocCmdParser(const uint8_t* content, Rec& r, uint16_t length);
