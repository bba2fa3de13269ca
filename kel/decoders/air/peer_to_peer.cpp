// The air-interface ("peer-to-peer") message dispatcher: names a carried layer-3 message from its
// protocol discriminator, direction and message type, and with -p decodes its content.
#include "peer_to_peer.h"

#include <span>

#include "Prim_MmPeerToPeer.h"
#include "Prim_RrPeerToPeer.h"
#include "Prim_SbmPeerToPeer.h"

const char unknown_msg_type_string[] = "unknown message type";

namespace {

// Call control: named only.
constexpr PeerMsgType cc_msg_type_table[] = {
    {0x01, "(CC) ALERTING_MSG_ID", nullptr},
    {0x02, "(CC) CALL_PROCEED_MSG_ID", nullptr},
    {0x03, "(CC) PROGRESS_MSG_ID", nullptr},
    {0x05, "(CC) SETUP_MSG_ID", nullptr},
    {0x07, "(CC) CONNECT_MSG_ID", nullptr},
    {0x08, "(CC) CALL_CONFIRMED_MSG_ID", nullptr},
    {0x0E, "(CC) EMERGENCY_SETUP_MSG_ID", nullptr},
    {0x0F, "(CC) CONNECT_ACK_MSG_ID", nullptr},
    {0x10, "(CC) USER_INFORMATION_MSG_ID", nullptr},
    {0x13, "(CC) MODIFY_REJ_MSG_ID", nullptr},
    {0x17, "(CC) MODIFY_MSG_ID", nullptr},
    {0x18, "(CC) HOLD_MSG_ID", nullptr},
    {0x19, "(CC) HOLD_ACK_MSG_ID", nullptr},
    {0x1A, "(CC) HOLD_REJ_MSG_ID", nullptr},
    {0x1C, "(CC) RETRIEVE_MSG_ID", nullptr},
    {0x1D, "(CC) RETRIEVE_ACK_MSG_ID", nullptr},
    {0x1E, "(CC) RETRIEVE_REJ_MSG_ID", nullptr},
    {0x1F, "(CC) MODIFY_COM_MSG_ID", nullptr},
    {0x25, "(CC) DISCONNECT_MSG_ID", nullptr},
    {0x2A, "(CC) RELEASE_COM_MSG_ID", nullptr},
    {0x2D, "(CC) RELEASE_MSG_ID", nullptr},
    {0x31, "(CC) STOP_DTMF_MSG_ID", nullptr},
    {0x32, "(CC) STOP_DTMF_ACK_MSG_ID", nullptr},
    {0x34, "(CC) STATUS_ENQUIRY_MSG_ID", nullptr},
    {0x35, "(CC) START_DTMF_MSG_ID", nullptr},
    {0x36, "(CC) START_DTMF_ACK_MSG_ID", nullptr},
    {0x37, "(CC) START_DTMF_REJ_MSG_ID", nullptr},
    {0x39, "(CC) CONG_CONTROL_MSG_ID", nullptr},
    {0x3A, "(CC) FACILITY_MSG_ID", nullptr},
    {0x3D, "(CC) STATUS_MSG_ID", nullptr},
    {0x3E, "(CC) NOTIFY_MSG_ID", nullptr},
};

// Mobility management, handset to network.
constexpr PeerMsgType mm_outgoing_msg_type_table[] = {
    {0x01, "(MM) IMSI DETACH INDICATION", Prim_MmPeerToPeer_ImsiDetachIndParser},
    {0x08, "(MM) LOCATION UPDATE REQUEST", Prim_MmPeerToPeer_LocuReqParser},
    {0x14, "(MM) AUTHENTICATION RESPONSE", Prim_MmPeerToPeer_AuthRespParser},
    {0x19, "(MM) IDENTIFICATION RESPONSE", Prim_MmPeerToPeer_MobileIdParser},
    {0x1B, "(MM) TMSI REALLOCATION COMPLETE", nullptr},
    {0x24, "(MM) CM SERVICE REQUEST", Prim_MmPeerToPeer_CmServReqParser},
    {0x31, "(MM) STATUS", Prim_MmPeerToPeer_RejectCauseParser},
};

// Mobility management, network to handset.
constexpr PeerMsgType mm_incoming_msg_type_table[] = {
    {0x02, "(MM) LOCATION UPDATE ACCEPT", Prim_MmPeerToPeer_LocuAccParser},
    {0x04, "(MM) LOCATION UPDATE REJECT", Prim_MmPeerToPeer_RejectCauseParser},
    {0x11, "(MM) AUTHENTICATION REJECT", nullptr},
    {0x12, "(MM) AUTHENTICATION REQUEST", Prim_MmPeerToPeer_AuthReqParser},
    {0x18, "(MM) IDENTIFICATION REQUEST", Prim_MmPeerToPeer_IdentTypeParser},
    {0x1A, "(MM) TMSI REALLOCATION COMMAND", Prim_MmPeerToPeer_TmsiReallocCmdParser},
    {0x21, "(MM) CM SERVICE ACCEPT", nullptr},
    {0x22, "(MM) CM SERVICE REJECT", Prim_MmPeerToPeer_RejectCauseParser},
    {0x29, "(MM) ABORT", Prim_MmPeerToPeer_RejectCauseParser},
    {0x31, "(MM) STATUS", Prim_MmPeerToPeer_RejectCauseParser},
};

// Short-burst messaging inside the radio-resource discriminator (same types and order as radio resource).
constexpr PeerMsgType sbm_msg_type_table[] = {
    {0x00, "(SBM) ACCESS REQUEST MSG", Prim_Sbm_ArmParser},
    {0x27, "(SBM) GSM PAGE RESPONSE", nullptr},
    {0x35, "(SBM) CHANNEL OPTIONS", nullptr},
    {0x0C, "(SBM) PARAM LIST VER RESP MSG", Prim_Sbm_PeerToPeer_PlvrParser},
    {0x0D, "(SBM) DATASET SUBGRP VER RESP MSG", Prim_Sbm_PeerToPeer_DsvrParser},
    {0x05, "(SBM) ACCESS DECISION NOTIFICATION", Prim_Sbm_PeerToPeer_AdnmParser},
    {0x07, "(SBM) TRIGGER ANOTHER GEOLOCATION MEAS", nullptr},
    {0x1B, "(SBM) CHANNEL REUSE RELEASE WARNING MSG", nullptr},
    {0x3A, "(SBM) RELEASE CHANNEL", nullptr},
    {0x3B, "(SBM) LL ESTABLISHED", nullptr},
    {0x08, "(SBM) PARAM LIST VER QUERY", Prim_Sbm_PeerToPeer_PlvqParser},
    {0x09, "(SBM) DATASET SUBGRP VER QUERY MSG", Prim_Sbm_PeerToPeer_DsvqParser},
    {0x0A, "(SBM) DATA DOWNLOAD MSG", Prim_Sbm_PeerToPeer_DataDownloadParser},
    {0x0B, "(SBM) DOWNLOAD COMPLETE MSG", nullptr},
    {0x0E, "(SBM) DOWNLOAD RESP MSG", Prim_Sbm_PeerToPeer_DownloadResponseParser},
};

// Radio resource.
constexpr PeerMsgType rr_msg_type_table[] = {
    {0x00, "(RR) ACCESS REQUEST", Prim_RrPeerToPeer_AccReqParser},
    {0x27, "(RR) GSM PAGE RESPONSE", Prim_RrPeerToPeer_GsmPageRespParser},
    {0x35, "(RR) CHANNEL OPTIONS", Prim_RrPeerToPeer_ChanOptParser},
    {0x0C, "(RR) PARAM LIST VER RESP MSG TYPE", Prim_RrPeerToPeer_ParamListVerRespParser},
    {0x0D, "(RR) DATASET SUBGRP VER RESP MSG TYPE", nullptr},
    {0x05, "(RR) ACCESS DECISION NOTIFICATION", Prim_RrPeerToPeer_AccDecisionNotifyParser},
    {0x07, "(RR) TRIGGER ANOTHER GEOLOCATION MEASUREMENT", nullptr},
    {0x1B, "(RR) CHANNEL REUSE RELEASE WARNING MESSAGE", nullptr},
    {0x3A, "(RR) RELEASE CHANNEL", nullptr},
    {0x3B, "(RR) LL ESTABLISHED", Prim_RrPeerToPeer_LlEstParser},
    {0x08, "(RR) PARAM LIST VER QUERY", Prim_RrPeerToPeer_ParamListVerQueryParser},
    {0x09, "(RR) DATASET SUBGRP VER QUERY MSG TYPE", Prim_RrPeerToPeer_DatasetSubgrpVerQueryParser},
    {0x0A, "(RR) DATASET DOWNLOAD MSG TYPE", Prim_RrPeerToPeer_DatasetDownloadParser},
    {0x0B, "(RR) DOWNLOAD COMPLETE MSG TYPE", nullptr},
    {0x0E, "(RR) DOWNLOAD RESP MSG TYPE", nullptr},
};

// Short message service: named only.
constexpr PeerMsgType sms_msg_type_table[] = {
    {0x01, "(SMS) CP_DATA_MSG_ID", nullptr},
    {0x04, "(SMS) CP_ACK_MSG_ID", nullptr},
    {0x10, "(SMS) CP_ERROR_MSG_ID", nullptr},
};

// Supplementary services: named only.
constexpr PeerMsgType ss_msg_type_table[] = {
    {0x2A, "(SS) RELEASE_COM_MSG_ID", nullptr},
    {0x3A, "(SS) FACILITY_MSG_ID", nullptr},
    {0x3B, "(SS) REGISTER_MSG_ID", nullptr},
};

constexpr uint8_t PD_CC = 3, PD_MM = 5, PD_RR = 6, PD_SMS = 9, PD_SS = 11;
// Transaction-identifier value that marks a short-burst message inside the RR discriminator.
constexpr uint8_t SBM_MARKER = 7;

std::span<const PeerMsgType> select_table(uint8_t octet0, uint16_t direction) {
    switch (octet0 & 0x0F) {
        case PD_CC: return cc_msg_type_table;
        case PD_MM: return direction == 0 ? std::span<const PeerMsgType>(mm_outgoing_msg_type_table)
                                          : std::span<const PeerMsgType>(mm_incoming_msg_type_table);
        case PD_RR: return (octet0 >> 4) == SBM_MARKER ? std::span<const PeerMsgType>(sbm_msg_type_table)
                                                       : std::span<const PeerMsgType>(rr_msg_type_table);
        case PD_SMS: return sms_msg_type_table;
        case PD_SS: return ss_msg_type_table;
        default: return {};
    }
}

// Interfaces whose carriers give the length of the whole message (the two header octets included);
// the mobility/radio-resource carriers give the number of content octets.
constexpr uint8_t RR_DL_INTER_ID = 13;
constexpr uint8_t DL_RR_INTER_ID = 21;

size_t content_octets(const Rec& r, uint16_t length) {
    const uint8_t carrier = r.interface_id();
    if (carrier != RR_DL_INTER_ID && carrier != DL_RR_INTER_ID) return length;
    return length >= 2 ? length - 2u : 0u;
}

}  // namespace

void Kel_Main_ParsePeerToPeerMsg(Rec& r, const uint8_t* msg, uint16_t direction, uint16_t content_flag,
                                 uint16_t length) {
    const uint8_t octet0 = r.u8_at(msg);
    const uint8_t msg_type = r.u8_at(msg, 1);
    const PeerMsgType* row = nullptr;
    for (const PeerMsgType& candidate : select_table(octet0, direction)) {
        if (candidate.msg_type == msg_type) {
            row = &candidate;
            break;
        }
    }
    const char* name = row ? row->name : unknown_msg_type_string;
    r.print("message type = %s\n", name);
    // The message's octets as far as the carrier's length reaches (at least the two that name it),
    // never past the record.
    const size_t in_record = r.remaining(msg);
    const size_t announced = 2 + content_octets(r, length);
    if (in_record != 0)
        r.run().carried_message(CarriedMessage{msg, announced < in_record ? announced : in_record,
                                               static_cast<uint8_t>(octet0 & 0x0F), direction, name});
    if (content_flag != 1 || !row || !row->parser || !r.opt().parse_peer_to_peer) return;

    // The content decoder sees only the carried message: bytes the carrier's length leaves out, even
    // when the record holds more, read as absent. Decoders that need the content length take it from
    // this end, so it is right whatever the carrier counts.
    const uint8_t* content = r.advance(msg, 2);
    Rec message = r.narrowed(r.advance(content, content_octets(r, length)));
    row->parser(content, message, length);
}
