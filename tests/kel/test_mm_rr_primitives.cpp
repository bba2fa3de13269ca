// Primitives between the radio-resource, mobility and connection-management tasks and their neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

// Interface numbers are looked up by name in the decoder tables; only RR_INTER is given as a
// number. RR_DL data send reads 10 27 00 00 as service_timeout 0x2710, then a padding byte after
// sapi, then sdu_size 03 00 = 3, so the trailing EE EE are not printed.
const uint8_t RR_DL = interface_id("RR_DL_INTER");
// In CM_MM est request, discriminator 09 prints its name, but with 05 the protocol_discriminator
// line is left out altogether, and est type 0x08 is UNKNOWN.
const uint8_t CM_MM = interface_id("CM_MM_INTER");
// In MM_RR, primitive 1 dumps the carried message but never names its type, primitive 2 adds the
// message type, and 3 and 5 print nothing. Est type 0x07 is the last named.
const uint8_t MM_RR = interface_id("MM_RR_INTER");
// In RR_MM abort ind, 0x0D, 0x01 and 0x0F are each table's last name, and 0x0E, 0x02 and 0x10
// print UNKNOWN. Primitives 1 and 6 print the same lu_trigger_type field, 4 and 5 give
// EST_CNF_LINES, and 3 prints nothing. Service status reads only bytes 0 and 4: 05 and FF print
// TRUE and 00 prints FALSE, each with that single byte as the value.
const uint8_t RR_MM = interface_id("RR_MM_INTER");
// In MM_MN, four primitives expect no lines, the reference id prints its two bytes in hex without
// names, and 0x0B and 0x06 are the last names in the cause and handset tables.
const uint8_t MM_MN = interface_id("MM_MN_INTER");
// The parse error record prints only its body size, 4 for four bytes.
const uint8_t RR_DLOG = interface_id("RR_DLOG_INTER");
// In RR_MN, antenna status prints ROTATE_ANT only for 01; 00 and 02 both give ORIENT_ANT. Call
// failed uses RR_MM's abort type names, so 0x0E is UNKNOWN there too.
const uint8_t RR_MN = interface_id("RR_MN_INTER");
const uint8_t RR_AUD = interface_id("RR_AUD_INTER");
const uint8_t RR_TPI = interface_id("RR_TPI_INTER");
const uint8_t MN_MM = interface_id("MN_MM_INTER");
// In MM_CM, call rejected names discriminators 03, 09, 0B, 05, 06 and 80; 0x42 keeps the line with
// no name. Its abort names reach 0x0E, one past RR_MM's, and 0x0F is UNKNOWN. Primitive 2 uses
// primitive 1's layout, where channel type 03 is UNKNOWN.
const uint8_t MM_CM = interface_id("MM_CM_INTER");
// Its signal strength prints in decimal (C8 gives 200), while RR_MN's prints hex (A0 gives 0xA0).
constexpr uint8_t RR_INTER = 175;

// Each DecoderCase gives a name, interface, primitive, hex body and the exact field lines
// expected; the name also names the generated test.
class MmRrPrimitives : public testing::TestWithParam<DecoderCase> {};

TEST_P(MmRrPrimitives, PrintFields) {
    // An empty expected text covers both primitives with no decoder and values that print no line,
    // such as discriminator 05 in MnmmTransIdReqOther.
    expect_decoder_case(GetParam());
}

const std::string EST_CNF_LINES =
    "    registration_need = RRMM_REGISTER_UPON_RELEASE (0x02)\n"
    "    attach_enabled_probability = 0x64\n"
    "    lac = 1234\n"
    "    attach_enb_prob_avail = 0x80000001\n"
    "    lac_avail = true\n"
    "    teleservice_type = MM_TELESERVICE_11_AND_12 (0x02)\n"
    "    denial_cause = UTIL_SUBSCRIBER_PARAM_UNKNOWN (0x0C)\n";

// WithoutP cases decode without -p, so a carried message gets only its type line, read from its
// first bytes (05 31 is (MM) STATUS). BeyondTable(s) cases feed the first value past a table and
// LastName(s) the last value named. SharesLayout and SharesDecoder cases show different primitive
// ids printing identical lines.
INSTANTIATE_TEST_SUITE_P(
    Kel, MmRrPrimitives,
    testing::Values(
        // RR -> MM
        DecoderCase{"RrmmAbortInd", RR_MM, 0, "03 01 0C",
                 "    rrmm_abort_ind_type = UTIL_ABORT_CAUSE_BCCH_LOST (0x03)\n"
                 "    call_type = UTIL_MOBILE_TERM (0x01)\n"
                 "    access_denial_cause = SUBSCRIBER_PARAM_UNKNOWN (0x0C)\n"},
        DecoderCase{"RrmmAbortIndBeyondTables", RR_MM, 0, "0E 02 10",
                 "    rrmm_abort_ind_type = UNKNOWN (0x0E)\n"
                 "    call_type = UNKNOWN (0x02)\n"
                 "    access_denial_cause = UNKNOWN (0x10)\n"},
        DecoderCase{"RrmmAbortIndLastNames", RR_MM, 0, "0D 00 0F",
                 "    rrmm_abort_ind_type = UTIL_ABORT_CAUSE_ANT_STOWED (0x0D)\n"
                 "    call_type = UTIL_MOBILE_ORIG (0x00)\n"
                 "    access_denial_cause = UTIL_CAUSE_UNKNOWN (0x0F)\n"},
        DecoderCase{"RrmmAbortIndUnusedDenial", RR_MM, 0, "00 00 05",
                 "    rrmm_abort_ind_type = UTIL_ABORT_CAUSE_ACC_CLASS_BARRED (0x00)\n"
                 "    call_type = UTIL_MOBILE_ORIG (0x00)\n"
                 "    access_denial_cause = UTIL_ACC_DENY_CAUSE_UNUSED5 (0x05)\n"},
        DecoderCase{"RrmmActivateCnf", RR_MM, 1, "03", "    lu_trigger_type = RRMM_LU_TRIG_INVALID_TMSI_OR_LAI (0x03)\n"},
        DecoderCase{"RrmmLuTriggerIndSharesLayout", RR_MM, 6, "04", "    lu_trigger_type = RRMM_LU_TRIG_NONE (0x04)\n"},
        DecoderCase{"RrmmLuTriggerIndBeyondTable", RR_MM, 6, "05", "    lu_trigger_type = UNKNOWN (0x05)\n"},
        DecoderCase{"RrmmDataIndWithoutP", RR_MM, 2, "03 00 05 31 0B",
                 "    ie_l3_msg.l3_msg_length = 0x0003\n"
                 "    ie_l3_msg.l3_msg = 05310B\n"
                 "    message type = (MM) STATUS\n"},
        DecoderCase{"RrmmDeactivateCnfHasNoDecoder", RR_MM, 3, "01 02", ""},
        DecoderCase{"RrmmEstCnf", RR_MM, 4, "02 64 12 34 01 00 00 80 01 00 00 00 02 0C", EST_CNF_LINES},
        DecoderCase{"RrmmEstIndSharesDecoder", RR_MM, 5, "02 64 12 34 01 00 00 80 01 00 00 00 02 0C", EST_CNF_LINES},
        DecoderCase{"RrmmEstCnfOddValues", RR_MM, 5, "04 00 00 00 00 00 00 00 00 FF FF FF 04 05",
                 "    registration_need = UNKNOWN (0x04)\n"
                 "    attach_enabled_probability = 0x00\n"
                 "    lac = 0000\n"
                 "    attach_enb_prob_avail = 0x00000000\n"
                 "    lac_avail = false\n"
                 "    teleservice_type = UNKNOWN (0x04)\n"
                 "    denial_cause = ???? (0x05)\n"},
        DecoderCase{"RrmmRelInd", RR_MM, 7, "01", "    rrmm_rel_ind_type = RRMM_TYPE_NORMAL (0x01)\n"},
        DecoderCase{"RrmmSyncInd", RR_MM, 8, "01 7F",
                 "    pp_sync_cause = UTIL_SYNC_CAUSE_VOICE_CH_ASSIGNED (0x01)\n"
                 "    pp_channel_mode = 0x7F\n"},
        DecoderCase{"RrmmServiceStatus", RR_MM, 9, "05 00 00 00 00 00 00 00",
                 "    beam_found = TRUE (0x00000005)\n"
                 "    mandatory_sys_param_refresh = FALSE (0x00000000)\n"},
        // Only bytes 0 and 4 count, and the byte is what is printed.
        DecoderCase{"RrmmServiceStatusBytesOnly", RR_MM, 9, "00 01 01 01 FF 01 00 00",
                 "    beam_found = FALSE (0x00000000)\n"
                 "    mandatory_sys_param_refresh = TRUE (0x000000FF)\n"},
        // MM -> RR
        DecoderCase{"MmrrActivateReq", MM_RR, 0, "01 00 00 00 00 01 00 00 00 00 00 00 00 00 00 80 01 00 00 00",
                 "    activation_reason = MMRR_ACTIVATION_REASON_STARTUP (0x01)\n"
                 "    mt_allowed = true\n"
                 "    tmsi_exp_chk_enb = false\n"
                 "    tmsi_lai_chk_enb = true\n"
                 "    valid_sim_inserted = true\n"},
        DecoderCase{"MmrrChOptionsReqNeverNamesTheMessage", MM_RR, 1, "03 00 06 35 01",
                 "    ie_l3_msg.l3_msg_length = 0x0003\n"
                 "    ie_l3_msg.l3_msg = 063501\n"},
        DecoderCase{"MmrrDataReqWithoutP", MM_RR, 2, "02 00 05 24",
                 "    ie_l3_msg.l3_msg_length = 0x0002\n"
                 "    ie_l3_msg.l3_msg = 0524\n"
                 "    message type = (MM) CM SERVICE REQUEST\n"},
        DecoderCase{"MmrrEstReq", MM_RR, 4, "04 00 00 00 00 00 00 00",
                 "    pp_est_req_type = UTIL_EST_REQ_TYPE_LOCATION_UPDATE (0x04)\n"
                 "    use_register_location = false\n"},
        DecoderCase{"MmrrEstReqLastName", MM_RR, 4, "07 00 00 00 00 00 00 01",
                 "    pp_est_req_type = UTIL_EST_REQ_TYPE_SMS (0x07)\n"
                 "    use_register_location = true\n"},
        DecoderCase{"MmrrDeactivateReqHasNoDecoder", MM_RR, 3, "01", ""},
        DecoderCase{"MmrrRelReqHasNoDecoder", MM_RR, 5, "01", ""},
        // MN -> MM
        DecoderCase{"MnmmActivateReq", MN_MM, 0, "01", "    activation_type = MNMM_ACTIVATION_TYPE_POWERED_ON (0x01)\n"},
        DecoderCase{"MnmmDeactivateReq", MN_MM, 1, "02 00 00 00 01 00 00 00",
                 "    deactivation_type = MNMM_DEACTIVATION_TYPE_IDLE_SECURE (0x02)\n"
                 "    detach_allowed = TRUE (0x00000001)\n"},
        DecoderCase{"MnmmDeactivateReqFalse", MN_MM, 1, "00 00 00 00 00 00 00 00",
                 "    deactivation_type = MNMM_DEACTIVATION_TYPE_SIM_REMOVED (0x00)\n"
                 "    detach_allowed = FALSE (0x00000000)\n"},
        DecoderCase{"MnmmDeactivateReqOtherValue", MN_MM, 1, "03 00 00 00 02 00 00 00",
                 "    deactivation_type = UNKNOWN (0x03)\n"
                 "    detach_allowed = ??? (0x00000002)\n"},
        DecoderCase{"MnmmDeactivateReqHighByte", MN_MM, 1, "00 00 00 00 01 00 00 01",
                 "    deactivation_type = MNMM_DEACTIVATION_TYPE_SIM_REMOVED (0x00)\n"
                 "    detach_allowed = ??? (0x01000001)\n"},
        DecoderCase{"MnmmManualRegReq", MN_MM, 2, "12 34 56",
                 "    msg_length = 3 \n"
                 "    unparsed data = 123456\n"},
        DecoderCase{"MnmmTransIdReqCc", MN_MM, 3, "03", "    protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x03)\n"},
        DecoderCase{"MnmmTransIdReqSms", MN_MM, 3, "09", "    protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x09)\n"},
        DecoderCase{"MnmmTransIdReqSs", MN_MM, 3, "0B", "    protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x0B)\n"},
        DecoderCase{"MnmmTransIdReqOther", MN_MM, 3, "05", ""},
        // MM -> MN
        DecoderCase{"MmmnCmActiveInd", MM_MN, 0, "01", ""},
        DecoderCase{"MmmnCmIdleInd", MM_MN, 1, "01", ""},
        DecoderCase{"MmmnDeactivateCnf", MM_MN, 2, "03 12",
                 "    pp_reference_id.protocol_discriminator = 0x03\n"
                 "    pp_reference_id.transaction_id = 0x12\n"},
        DecoderCase{"MmmnNotRegisteredInd", MM_MN, 3, "05 00 0B 06",
                 "    pp_reference_id.protocol_discriminator = 0x05\n"
                 "    pp_reference_id.transaction_id = 0x00\n"
                 "    pp_nreg_ind_cause = MMMN_NREG_IND_CAUSE_NONE (0x0B)\n"
                 "    pp_handset_state = MMMN_HANDSET_STATE_NO_CHANGE (0x06)\n"},
        DecoderCase{"MmmnNotRegisteredIndBeyondTables", MM_MN, 3, "05 00 0C 07",
                 "    pp_reference_id.protocol_discriminator = 0x05\n"
                 "    pp_reference_id.transaction_id = 0x00\n"
                 "    pp_nreg_ind_cause = UNKNOWN (0x0C)\n"
                 "    pp_handset_state = UNKNOWN (0x07)\n"},
        DecoderCase{"MmmnRegisteredInd", MM_MN, 4, "05 00 00",
                 "    pp_reference_id.protocol_discriminator = 0x05\n"
                 "    pp_reference_id.transaction_id = 0x00\n"
                 "    pp_handset_state = MMMN_HANDSET_STATE_FULL_SVC (0x00)\n"},
        DecoderCase{"MmmnTransIdCnf", MM_MN, 5, "8F", "    transaction_id = 0x8F\n"},
        DecoderCase{"MmmnCcActiveInd", MM_MN, 6, "01", ""},
        DecoderCase{"MmmnCcIdleInd", MM_MN, 7, "01", ""},
        // MM -> CM
        DecoderCase{"MmcmCallRejectedIndSs", MM_CM, 0, "0B 00 0E 11",
                 "    pp_reference_id.protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x0B)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_NO_SVC (0x0E)\n"
                 "    pp_mm_reject_cause = 0x11\n"},
        DecoderCase{"MmcmCallRejectedIndCc", MM_CM, 0, "03 00 00 00",
                 "    pp_reference_id.protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x03)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_ACC_CLASS_BARRED (0x00)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmCallRejectedIndSms", MM_CM, 0, "09 00 0F 00",
                 "    pp_reference_id.protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x09)\n"
                 "    pp_abort_cause = UNKNOWN (0x0F)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmCallRejectedIndMm", MM_CM, 0, "05 00 08 00",
                 "    pp_reference_id.protocol_discriminator = UTIL_MM_PROTOCOL_DISCRIMINATOR (0x05)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_NORMAL (0x08)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmCallRejectedIndRr", MM_CM, 0, "06 00 08 00",
                 "    pp_reference_id.protocol_discriminator = UTIL_RR_PROTOCOL_DISCRIMINATOR (0x06)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_NORMAL (0x08)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmCallRejectedIndWildcard", MM_CM, 0, "80 00 08 00",
                 "    pp_reference_id.protocol_discriminator = UTIL_WILDCARD_PROTOCOL_DISCRIMINATOR (0x80)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_NORMAL (0x08)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmCallRejectedIndOther", MM_CM, 0, "42 00 08 00",
                 "    pp_reference_id.protocol_discriminator = (0x42)\n"
                 "    pp_abort_cause = UTIL_ABORT_CAUSE_NORMAL (0x08)\n"
                 "    pp_mm_reject_cause = 0x00\n"},
        DecoderCase{"MmcmDataInd", MM_CM, 1, "03 85 02 00 03 00 03 2D 08",
                 "    pp_reference_id.protocol_discriminator = 0x03\n"
                 "    pp_reference_id.transaction_id = 0x85\n"
                 "    pp_channel_type = UTIL_VOICE_FULL_RATE (0x02)\n"
                 "    pp_l3_msg.l3_msg_length = 0x0003\n"
                 "    pp_l3_msg.l3_msg = 032D08\n"
                 "    message type = (CC) RELEASE_MSG_ID\n"},
        DecoderCase{"MmcmEstIndSharesLayout", MM_CM, 2, "09 01 03 00 02 00 19 01",
                 "    pp_reference_id.protocol_discriminator = 0x09\n"
                 "    pp_reference_id.transaction_id = 0x01\n"
                 "    pp_channel_type = UNKNOWN (0x03)\n"
                 "    pp_l3_msg.l3_msg_length = 0x0002\n"
                 "    pp_l3_msg.l3_msg = 1901\n"
                 "    message type = (SMS) CP_DATA_MSG_ID\n"},
        DecoderCase{"MmcmEstCnf", MM_CM, 3, "03 01 01 01",
                 "    pp_reference_id.protocol_discriminator = 0x03\n"
                 "    pp_reference_id.transaction_id = 0x01\n"
                 "    pp_channel_type = UTIL_VOICE_HALF_RATE (0x01)\n"
                 "    teleservice_type = UTIL_TELESERVICE_12 (0x01)\n"},
        DecoderCase{"MmcmSyncInd", MM_CM, 4, "03 01 03 05",
                 "    pp_reference_id.protocol_discriminator = 0x03\n"
                 "    pp_reference_id.transaction_id = 0x01\n"
                 "    pp_sync_cause = UTIL_SYNC_CAUSE_INVALID_CH_TYPE (0x03)\n"
                 "    pp_channel_mode = 0x05\n"},
        // CM -> MM
        DecoderCase{"CmmmDataReq", CM_MM, 0, "0B 02 02 00 0B 3B",
                 "    pp_reference_id.protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x0B)\n"
                 "    pp_reference_id.transaction_id = 0x02\n"
                 "    pp_l3_msg.l3_msg_length = 0x0002\n"
                 "    pp_l3_msg.l3_msg = 0B3B\n"
                 "    message type = (SS) REGISTER_MSG_ID\n"},
        DecoderCase{"CmmmEstReq", CM_MM, 1, "09 01 07",
                 "    pp_reference_id.protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x09)\n"
                 "    pp_reference_id.transaction_id = 0x01\n"
                 "    pp_est_req_type = UTIL_EST_REQ_TYPE_SMS (0x07)\n"},
        DecoderCase{"CmmmEstReqOtherDiscriminator", CM_MM, 1, "05 01 08",
                 "    pp_reference_id.transaction_id = 0x01\n"
                 "    pp_est_req_type = UNKNOWN (0x08)\n"},
        DecoderCase{"CmmmTransIdRelReq", CM_MM, 2, "03 0A",
                 "    pp_reference_id.protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x03)\n"
                 "    pp_reference_id.transaction_id = 0x0A\n"},
        // RR -> MN
        DecoderCase{"RrmnAdjAntennaRotate", RR_MN, 0, "01", "    ant_status = ROTATE_ANT\n"},
        DecoderCase{"RrmnAdjAntennaZero", RR_MN, 0, "00", "    ant_status = ORIENT_ANT\n"},
        DecoderCase{"RrmnAdjAntennaTwo", RR_MN, 0, "02", "    ant_status = ORIENT_ANT\n"},
        DecoderCase{"RrmnPendingCallTerm", RR_MN, 1, "01", "    state = PENDING_CALL_DROP_INACT (0x01)\n"},
        DecoderCase{"RrmnMtCallFailed", RR_MN, 2, "0D", "    rrmm_abort_ind_type = UTIL_ABORT_CAUSE_ANT_STOWED (0x0D)\n"},
        DecoderCase{"RrmnMtCallFailedNoSvcIsUnknown", RR_MN, 2, "0E", "    rrmm_abort_ind_type = UNKNOWN (0x0E)\n"},
        DecoderCase{"RrmnSignalStrengthResp", RR_MN, 3, "A0", "    signal_strength = 0xA0\n"},
        DecoderCase{"RrmnMtCallEstIndHasNoDecoder", RR_MN, 4, "01", ""},
        DecoderCase{"RrmnStopAntennaIndHasNoDecoder", RR_MN, 5, "01", ""},
        // Other radio-resource interfaces
        DecoderCase{"RrSignalStrengthInd", RR_INTER, 0, "C8", "    signal_strength = 200\n"},
        DecoderCase{"RraudChannelTypeChange", RR_AUD, 0, "02", "    lbp_channel_type = 0x02\n"},
        DecoderCase{"RrdlDataSendWithoutP", RR_DL, 2, "10 27 00 00 01 00 00 00 05 00 03 00 05 31 6F EE EE",
                 "    service_timeout = 0x00002710\n"
                 "    delivery_cnf = 0x00000001\n"
                 "    sapi_send = 0x05\n"
                 "    sdu_size = 0x0003\n"
                 "    sdu_send = 05316F\n"
                 "    message type = (MM) STATUS\n"},
        DecoderCase{"RrdlOpenReqHasNoDecoder", RR_DL, 0, "01", ""},
        DecoderCase{"RrLogParseError", RR_DLOG, 1, "01 02 03 04", "    in RrLog_ParseError, size of data = 4\n"},
        DecoderCase{"RrLogNotCompatibleHasNoDecoder", RR_DLOG, 0, "01", ""},
        DecoderCase{"RrtpiChgStatusReq", RR_TPI, 0, "04", "    status request = RRTPI_CALL_RELEASE_SET_REQ_PID (0x04)\n"},
        DecoderCase{"RrtpiChgStatusReqBeyondTable", RR_TPI, 0, "05", "    status request = UNKNOWN (0x05)\n"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// With parse_peer_to_peer set, as -p sets it, the three-byte message 05 31 6F is decoded past its
// type and adds the reject cause line from its third byte.
TEST(MmRrCarriers, DataSendDecodesWithP) {
    auto body = hex("10 27 00 00 01 00 00 00 05 00 03 00 05 31 6F EE EE");
    // decode_with lets the lambda change the Options before decoding; decoder_lines keeps only the
    // field lines, without the header.
    EXPECT_EQ(decoder_lines(decode_with(RR_DL, 2, body, [](Options& s) { s.parse_peer_to_peer = 1; })),
              "    service_timeout = 0x00002710\n"
              "    delivery_cnf = 0x00000001\n"
              "    sapi_send = 0x05\n"
              "    sdu_size = 0x0003\n"
              "    sdu_send = 05316F\n"
              "    message type = (MM) STATUS\n"
              "    reject cause = protocol error\n");
}

TEST(MmRrCarriers, DataReqDecodesWithP) {
    // The same extra line for the MM_RR carrier, whose length 03 00 comes first.
    EXPECT_EQ(decoder_lines(decode_with(MM_RR, 2, hex("03 00 05 31 6F"), [](Options& s) { s.parse_peer_to_peer = 1; })),
              "    ie_l3_msg.l3_msg_length = 0x0003\n"
              "    ie_l3_msg.l3_msg = 05316F\n"
              "    message type = (MM) STATUS\n"
              "    reject cause = protocol error\n");
}

// A record shorter than its layout: the missing bytes read as zero and dumps print what is there.
TEST(MmRrShortRecords, MissingBytesReadAsZero) {
    // Only registration need 01 is given. lac is a dump of bytes, so it prints blank, while the
    // zero teleservice and denial bytes still find names.
    EXPECT_EQ(decoder_lines(decode(RR_MM, 4, hex("01"))),
              "    registration_need = RRMM_REGISTER_IMMEDIATELY (0x01)\n"
              "    attach_enabled_probability = 0x00\n"
              "    lac = \n"
              "    attach_enb_prob_avail = 0x00000000\n"
              "    lac_avail = false\n"
              "    teleservice_type = MM_TELESERVICE_11 (0x00)\n"
              "    denial_cause = UTIL_ACC_DENY_CAUSE_NONE (0x00)\n");
    // After sapi 05 and its padding byte, FF is the low byte of sdu_size, giving 0x00FF = 255.
    // None of those bytes exist, so the dump is empty and the type is unknown.
    EXPECT_EQ(decoder_lines(decode(RR_DL, 2, hex("10 27 00 00 01 00 00 00 05 00 FF"))),
              "    service_timeout = 0x00002710\n"
              "    delivery_cnf = 0x00000001\n"
              "    sapi_send = 0x05\n"
              "    sdu_size = 0x00FF\n"
              "    sdu_send = \n"
              "    message type = unknown message type\n");
}

// Every decoder fed every prefix of a full record, with -p: nothing is read outside the record (the
// sanitizer build proves it) and every prefix still prints its header and dump.
TEST(MmRrShortRecords, EveryPrefixIsSafe) {
    // Rows with length fields such as FF FF (65535) or 0F 00 (15) claim more bytes than the row
    // holds.
    struct Full {
        uint8_t interface_id, prim_id;
        const char* body;
    };
    const Full records[] = {
        {RR_MM, 0, "03 01 0C"},
        {RR_MM, 1, "03"},
        {RR_MM, 2, "FF FF 05 02 13F021 1234 17 FF F4 12345678 A1"},
        {RR_MM, 2, "0F 00 05 02 13F021 1234 17 05 F4 12345678 A1"},
        {RR_MM, 4, "02 64 12 34 01 00 00 80 01 00 00 00 02 0C"},
        {RR_MM, 5, "02 64 12 34 01 00 00 80 01 00 00 00 02 0C"},
        {RR_MM, 6, "04"},
        {RR_MM, 7, "01"},
        {RR_MM, 8, "01 7F"},
        {RR_MM, 9, "05 00 00 00 01 00 00 00"},
        {MM_RR, 0, "01 00 00 00 00 01 00 00 00 00 00 00 00 00 00 80 01 00 00 00"},
        {MM_RR, 1, "FF FF 06 35 01"},
        {MM_RR, 2, "0B 00 05 24 31 035758A6 FF F4 12345678"},
        {MM_RR, 2, "FF FF 05 08 79 13F021 1234 57 08 4A 09 51 24 30 32 57 81"},
        {MM_RR, 4, "07 00 00 00 00 00 00 01"},
        {MN_MM, 0, "01"},
        {MN_MM, 1, "02 00 00 00 01 00 00 00"},
        {MN_MM, 2, "12 34 56"},
        {MN_MM, 3, "09"},
        {MM_MN, 2, "03 12"},
        {MM_MN, 3, "05 00 0B 06"},
        {MM_MN, 4, "05 00 00"},
        {MM_MN, 5, "8F"},
        {MM_CM, 0, "0B 00 0E 11"},
        {MM_CM, 1, "03 85 02 00 FF FF 03 2D 08"},
        {MM_CM, 2, "09 01 03 00 02 00 19 01"},
        {MM_CM, 3, "03 01 01 01"},
        {MM_CM, 4, "03 01 03 05"},
        {CM_MM, 0, "0B 02 FF FF 0B 3B"},
        {CM_MM, 1, "09 01 07"},
        {CM_MM, 2, "03 0A"},
        {RR_MN, 0, "01"},
        {RR_MN, 1, "01"},
        {RR_MN, 2, "0D"},
        {RR_MN, 3, "A0"},
        {RR_INTER, 0, "C8"},
        {RR_AUD, 0, "02"},
        {RR_DL, 2, "10 27 00 00 01 00 00 00 05 00 FF FF 05 19 FF 39 01 51"},
        {RR_DL, 2, "10 27 00 00 01 00 00 00 05 00 0F 00 05 01 57 08 39 01 51 10 32 54 76 98"},
        {RR_DLOG, 1, "01 02 03 04"},
        {RR_TPI, 0, "04"},
    };
    for (const auto& r : records) {
        auto full = hex(r.body);
        // Prefixes run from one byte to the full record; an empty body is not fed.
        for (size_t n = 1; n <= full.size(); ++n) {
            // The cast gives the iterator offset a signed type.
            std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
            std::string text = decode_with(r.interface_id, r.prim_id, body, [](Options& s) { s.parse_peer_to_peer = 1; });
            // Each decode must report its own cut length in the header: for "03 01 0C" the texts
            // must contain Size:1, Size:2 and Size:3 in turn.
            EXPECT_NE(text.find("Size:" + std::to_string(n) + "\n"), std::string::npos)
                << int(r.interface_id) << "/" << int(r.prim_id) << " cut at " << n;
        }
    }
}

}  // namespace
