// MM_MN_INTER (27): mobility-management -> MN primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

// Indexed by the cause byte at offset 2, from 0 (no beam) to 11 (none).
static constexpr const char* nreg_ind_cause_names[] = {
    "MMMN_NREG_IND_CAUSE_NO_BEAM",           "MMMN_NREG_IND_CAUSE_NO_SIM",
    "MMMN_NREG_IND_CAUSE_BAD_SIM",           "MMMN_NREG_IND_CAUSE_NO_ROAM_ALLOWED",
    "MMMN_NREG_IND_CAUSE_REGISTERING",       "MMMN_NREG_IND_CAUSE_NETWORK_BUSY",
    "MMMN_NREG_IND_CAUSE_INVALID_SYS_PARAM", "MMMN_NREG_IND_CAUSE_ACC_DENIED",
    "MMMN_NREG_IND_CAUSE_BEAM_FOUND",        "MMMN_NREG_IND_CAUSE_NO_BEAM_FAIL_REG",
    "MMMN_NREG_IND_CAUSE_ANT_STOWED",        "MMMN_NREG_IND_CAUSE_NONE"};
// Indexed by the handset state byte, from 0 (full service) to 6 (no change).
static constexpr const char* handset_state_names[] = {
    "MMMN_HANDSET_STATE_FULL_SVC",     "MMMN_HANDSET_STATE_NO_SVC",     "MMMN_HANDSET_STATE_EMERG_ONLY",
    "MMMN_HANDSET_STATE_MO_ONLY",      "MMMN_HANDSET_STATE_FULL_NO_BEAM", "MMMN_HANDSET_STATE_MO_NO_BEAM",
    "MMMN_HANDSET_STATE_NO_CHANGE"};

// The state's offset depends on the primitive. It is 3 in the not-registered indication, after
// that primitive's cause byte, and 2 in the registered indication.
static void print_handset_state(Rec& r, size_t offset) {
    const unsigned handset_state = r.u8(offset);
    r.print("pp_handset_state = %s (0x%02X)\n", name_of(handset_state_names, handset_state),
            handset_state);
}

// The deactivation confirmation carries only the reference id.
static void Prim_MmMn_DeactivateCnf_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
}

static void Prim_MmMn_NotRegisteredInd_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
    const unsigned cause = r.u8(2);
    r.print("pp_nreg_ind_cause = %s (0x%02X)\n", name_of(nreg_ind_cause_names, cause), cause);
    print_handset_state(r, 3);
}

static void Prim_MmMn_RegisteredInd_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
    print_handset_state(r, 2);
}

// Unlike the other decoders here, this body starts with the transaction id at offset 0 and has no
// reference id.
static void Prim_MmMn_TransIdCnf_Parser(Rec& r) {
    r.print("transaction_id = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

// The connection activity indications carry no fields: nothing follows the dump.
static void Prim_MmMn_CmActiveInd_Parser(Rec&) {}
static void Prim_MmMn_CmIdleInd_Parser(Rec&) {}
static void Prim_MmMn_CcActiveInd_Parser(Rec&) {}
static void Prim_MmMn_CcIdleInd_Parser(Rec&) {}

// Several rows carry a second primitive name after the comma for the same decoder; the row with an
// empty name and 0 ends the table.
const PARSER_PRIM_T Prim_MmMn_Parsers[] = {
    /* 000 */ {"MMMN_CM_ACTIVE_IND_PID, MNTM_CM_ACTIVE_IND_PRIM_ID", Prim_MmMn_CmActiveInd_Parser, 1},
    /* 001 */ {"MMMN_CM_IDLE_IND_PID, MNTM_CM_IDLE_IND_PRIM_ID", Prim_MmMn_CmIdleInd_Parser, 1},
    /* 002 */ {"MMMN_DEACTIVATE_CNF_PID, MNMM_NREG_CNF_ID", Prim_MmMn_DeactivateCnf_Parser, 1},
    /* 003 */ {"MMMN_NOT_REGISTERED_IND_PID, MNMM_NREG_IND_ID", Prim_MmMn_NotRegisteredInd_Parser, 1},
    /* 004 */ {"MMMN_REGISTERED_IND_PID, MNMM_REG_IND_ID", Prim_MmMn_RegisteredInd_Parser, 1},
    /* 005 */ {"MMMN_TRANS_ID_CNF_PID, TMCM_TRANS_ID_CNF_PRIM_ID", Prim_MmMn_TransIdCnf_Parser, 1},
    /* 006 */ {"MMMN_CC_ACTIVE_IND_PID, MNMM_CMCC_ACTIVE_IND_ID", Prim_MmMn_CcActiveInd_Parser, 1},
    /* 007 */ {"MMMN_CC_IDLE_IND_PID, MMMN_CC_IDLE_IND_PID", Prim_MmMn_CcIdleInd_Parser, 1},
    {"", nullptr, 0},
};
