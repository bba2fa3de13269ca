// CM_MM_INTER (24): connection-management -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

static constexpr const char* pp_est_req_names[] = {
    "UTIL_EST_REQ_TYPE_NORMAL",        "UTIL_EST_REQ_TYPE_UNIV_EMERGENCY",  "UTIL_EST_REQ_TYPE_MULT_EMERGENCY",
    "UTIL_EST_REQ_TYPE_ALT_EMERGENCY", "UTIL_EST_REQ_TYPE_LOCATION_UPDATE", "UTIL_EST_REQ_TYPE_DETACH",
    "UTIL_EST_REQ_TYPE_SS",            "UTIL_EST_REQ_TYPE_SMS"};

// Discriminator by name (nothing for one that is not CC, SMS or SS) and transaction identifier.
static void print_pp_reference_id(Rec& r) {
    print_pp_protocol_discriminator(r, r.u8(0));
    r.print("pp_reference_id.transaction_id = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
}

// Carries an uplink message of connection management; it is only named.
static void Prim_CmMm_DataReq_Parser(Rec& r) {
    print_pp_reference_id(r);
    print_pp_l3_msg(r, 4, 0);
}

static void Prim_CmMm_EstReq_Parser(Rec& r) {
    print_pp_reference_id(r);
    const unsigned est_type = r.u8(2);
    r.print("pp_est_req_type = %s (0x%02X)\n", name_of(pp_est_req_names, est_type), est_type);
}

static void Prim_CmMm_TransIdRelReq_Parser(Rec& r) {
    print_pp_reference_id(r);
}

const PARSER_PRIM_T Prim_CmMm_Parsers[] = {
    /* 000 */ {"CMMM_DATA_REQ_PID, MMCM_DATA_REQ_ID", Prim_CmMm_DataReq_Parser, 1},
    /* 001 */ {"CMMM_EST_REQ_PID, MMCM_EST_REQ_ID", Prim_CmMm_EstReq_Parser, 1},
    /* 002 */ {"CMMM_TRANS_ID_REL_REQ_PID, TMCM_TRANS_ID_REL_REQ_PRIM_ID", Prim_CmMm_TransIdRelReq_Parser, 1},
    {"", nullptr, 0},
};
