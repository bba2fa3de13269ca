// Content decoders of the radio-resource air-interface messages, registered in the radio-resource
// message-type table of the air-interface dispatcher. Each takes octet 2 of the message; the dispatcher
// has narrowed the record to the end of the carried message, so every read stays inside it.
#pragma once

#include <cstdint>

#include "parse_msg.h"

void Prim_RrPeerToPeer_AccReqParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_AccDecisionNotifyParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_GsmPageRespParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_ChanOptParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_LlEstParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_ParamListVerQueryParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_DatasetSubgrpVerQueryParser(const uint8_t* content, Rec& r,
                                                   uint16_t length);
void Prim_RrPeerToPeer_ParamListVerRespParser(const uint8_t* content, Rec& r, uint16_t length);
void Prim_RrPeerToPeer_DatasetDownloadParser(const uint8_t* content, Rec& r, uint16_t length);
