// SIM_INTER (152): SIM primitives (SIM, security-element and CKM tasks).
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "seem_shared.h"

// Data direction of an instruction request, taken from byte 5 of its body, right after the five
// command-header bytes.
static constexpr const char* sim_data_direction_names[] = {"SIM_SIM_TO_SEEM", "SIM_SEEM_TO_SIM", "SIM_NO_DATA"};
// Communication result, taken from the first byte of the instruction confirm.
static constexpr const char* sim_comm_status_names[] = {"SIM_COMM_SUCCESS", "SIM_COMM_FATAL_ERROR",
                                                        "SIM_COMM_CARD_REMOVED"};
// Clock configuration names for the sleep-config request, indexed by its single body byte.
static constexpr const char* sim_clock_config_names[] = {
    "SIM_SLEEP_CONFIG_NO_SLEEP_PHASE1", "SIM_SLEEP_CONFIG_SLEEP_PHASE1", "SIM_SLEEP_CONFIG_NO_SLEEP_PHASE2",
    "SIM_SLEEP_CONFIG_SLEEP_HIGH_PHASE2", "SIM_SLEEP_CONFIG_SLEEP_LOW_PHASE2"};
// Activation voltage for the switch-voltage request: 0 is unknown, 1 is 3 V and 2 is 5 V.
static constexpr const char* sim_act_volt_names[] = {"SIM_ACTIVATE_AT_UNKNOWN_VOLT", "SIM_ACTIVATE_AT_3V",
                                                     "SIM_ACTIVATE_AT_5V"};
// Card-detect byte of the indication: 0 means inserted and 1 means removed.
static constexpr const char* sim_card_detect_names[] = {"SIM_INSERTED", "SIM_REMOVED"};

// Pairs of instruction code and printed name, looked up by code rather than by position, so the
// codes can leave gaps. Each name carries its own newline because it finishes the command-header
// line.
static constexpr CodeName sim_instruction_names[] = {
    {0x04, "(INVALIDATE)\n"},     {0x20, "(VERIFY CHV)\n"},         {0x24, "(CHANGE CHV)\n"},
    {0x26, "(DISABLE CHV)\n"},    {0x28, "(ENABLE CHV)\n"},         {0x2C, "(UNBLOCK CHV)\n"},
    {0x32, "(INCREASE)\n"},       {0x44, "(REHABILITATE)\n"},       {0x88, "(RUN GSM ALGORITHM)\n"},
    {0xA2, "(SEEK)\n"},           {0xA4, "(SELECT)\n"},             {0xB0, "(READ BINARY)\n"},
    {0xB2, "(READ RECORD)\n"},    {0xC0, "(GET RESPONSE)\n"},       {0xD6, "(UPDATE BINARY)\n"},
    {0xDC, "(UPDATE RECORD)\n"},  {0xF2, "(STATUS)\n"},             {0xFA, "(SLEEP)\n"},
};

// The fallback text also ends in a newline, so the header line is closed even for a code missing
// from the table, such as 0x00.
static const char* sim_instruction_name(unsigned code) {
    return code_name(sim_instruction_names, code, "(UNKNOWN INSTRUCTION)\n");
}

// Who sent an instruction primitive: queues 20 and 21 belong to the security module. Then the
// queue, function and event of the header.
static void print_instruction_source(Rec& r, const char* other_source) {
    // Header byte 6 is the queue identifier, byte 7 the function, and byte 8 carries the event.
    const unsigned qid = r.header(6);
    // For example, 0x15 at header byte 6 prints SEEM, while 0x16 prints the label passed in by the
    // caller.
    if (qid == 20 || qid == 21) {
        r.print("PRIMITIVE SOURCE: SEEM\n");
    } else {
        r.print("PRIMITIVE SOURCE: %s\n", other_source);
    }
    // The 0x0F mask drops the high nibble of header byte 8, so 0x3A shows as event_id 0x0A.
    r.print("\tqid = 0x%02X fid = 0x%02X event_id = 0x%02X\n", qid, static_cast<unsigned>(r.header(7)),
            static_cast<unsigned>(r.header(8) & 0x0F));
}

static void Prim_SeemSim_SwitchActVoltReq_Parser(Rec& r) {
    // The voltage is a single byte at body offset 0.
    const unsigned volt = r.u8(0);
    r.print("activate_voltage = %s (0x%02X)\n", name_of(sim_act_volt_names, volt), volt);
}

static void Prim_SeemSim_InstructionReq_Parser(Rec& r) {
    // Requests from any queue other than 20 or 21 are labelled MMI-TRC.
    print_instruction_source(r, "MMI-TRC");
    // The instruction name follows the header dump on the same line.
    r.dump_hex(r.body(), "command_header[] = %s", 5);
    // Byte 1 of the five-byte command header is the instruction code; for example, 0xB0 prints
    // (READ BINARY).
    r.print("%s", sim_instruction_name(r.u8(1)));
    // The direction follows the header at offset 5, and any command data starts at offset 6.
    const unsigned direction = r.u8(5);
    r.print("data_direction = %s (0x%02X)\n", name_of(sim_data_direction_names, direction), direction);
    seem_print_rest(r, 6, "command_data[] = %s\n");
}

static void Prim_SeemSim_SleepConfigReq_Parser(Rec& r) {
    // The clock setting is the only byte of the body.
    const unsigned config = r.u8(0);
    r.print("sim_clock_turn_off = %s (0x%02X)\n", name_of(sim_clock_config_names, config), config);
}

static void Prim_SimSeem_ActivateCnf_Parser(Rec& r) {
    // The activate confirm body is an answer-to-reset, printed by the shared routine with the SIM
    // activation status names.
    seem_print_answer_to_reset(r, sim_activate_status_names);
}

static void Prim_SimSeem_InstructionCnf_Parser(Rec& r) {
    // Confirms from any queue other than 20 or 21 are labelled SIM.
    print_instruction_source(r, "SIM");
    const unsigned comm = r.u8(0);
    r.print("comm_status = %s (0x%02X)\n", name_of(sim_comm_status_names, comm), comm);
    // The two status-word bytes sit at offsets 1 and 2; response data runs from offset 3 to the
    // end.
    r.dump_hex(r.at(1), "status_words[] = %s\n", 2);
    seem_print_rest(r, 3, "resp_data[] = %s\n");
}

static void Prim_SimSeem_CardDetectInd_Parser(Rec& r) {
    // The detect flag is a single byte at offset 0.
    const unsigned detect = r.u8(0);
    r.print("card_detect = %s (0x%02X)\n", name_of(sim_card_detect_names, detect), detect);
}

// Positions are primitive numbers: confirms start at 32 and card indications at 64.
// UNDEFINED_SIM_PRIMITIVE fillers keep every later entry at its number, so removing one would
// shift them all.
const PARSER_PRIM_T Prim_Sim_Parsers[] = {
    /* 000 */ {"SIM_ACTIVATE_REQ_PID", nullptr, 1},
    /* 001 */ {"SIM_SWITCH_ACT_VOLT_REQ_PID", Prim_SeemSim_SwitchActVoltReq_Parser, 1},
    /* 002 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 003 */ {"SIM_INSTRUCTION_REQ_PID", Prim_SeemSim_InstructionReq_Parser, 1},
    /* 004 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 005 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 006 */ {"SIM_DEACTIVATE_REQ_PID", nullptr, 1},
    /* 007 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 008 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 009 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 010 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 011 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 012 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 013 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 014 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 015 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 016 */ {"SIM_SLEEP_CONFIG_REQ_PID", Prim_SeemSim_SleepConfigReq_Parser, 1},
    /* 017 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 018 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 019 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 020 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 021 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 022 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 023 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 024 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 025 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 026 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 027 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 028 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 029 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 030 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 031 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 032 */ {"SIM_ACTIVATE_CNF_PID", Prim_SimSeem_ActivateCnf_Parser, 1},
    /* 033 */ {"SIM_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 034 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 035 */ {"SIM_INSTRUCTION_CNF_PID", Prim_SimSeem_InstructionCnf_Parser, 1},
    /* 036 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 037 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 038 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 039 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 040 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 041 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 042 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 043 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 044 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 045 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 046 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 047 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 048 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 049 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 050 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 051 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 052 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 053 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 054 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 055 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 056 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 057 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 058 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 059 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 060 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 061 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 062 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 063 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 064 */ {"SIM_CARD_DETECT_IND_PID", Prim_SimSeem_CardDetectInd_Parser, 1},
    /* 065 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 066 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 067 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 068 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 069 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 070 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 071 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 072 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 073 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 074 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 075 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 076 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 077 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 078 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 079 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 080 */ {"SIM_INSTRUCTION_END_REQ", nullptr, 1},
    /* 081 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 082 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 083 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 084 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 085 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 086 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 087 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 088 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 089 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 090 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 091 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 092 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 093 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 094 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 095 */ {"UNDEFINED_SIM_PRIMITIVE", nullptr, 1},
    /* 096 */ {"CKMSIM_CARD_INSERTED_IND_PID", nullptr, 1},
    /* 097 */ {"CKMSIM_CARD_REMOVED_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
