// The catalogue: interface rows, primitive tables, default enable flags and the -list listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

namespace {

// Expected contents of one named interface row; a prims value of 0 means the row must have a null
// primitive table rather than an empty one.
struct IfExpect {
    int id;
    const char* name;
    int prims;  // 0: no primitive table
};

// Every interface that has a name of its own, with its primitive count.
const IfExpect kInterfaces[] = {
    {0, "OS_TIMER_EXPIRE_INTER", 69},
    {1, "OBS:NOT_USED_INTER", 0},
    {2, "OBS:L1I_TPIL3_INTER", 0},
    {3, "OBS:L1I_RR_INTER", 0},
    {4, "L1T_RR_INTER", 17},
    {5, "RR_L1T_INTER", 11},
    {6, "L1I_DL_INTER", 5},
    {7, "L1I_L1T_INTER", 33},
    {8, "DL_L1T_INTER", 3},
    {9, "TPIL3_L1T_INTER", 33},
    {10, "OBS:SPI_L1T_INTER", 0},
    {11, "L1I_DLOG_INTER", 26},
    {12, "OBS:EMMI_INTER", 0},
    {13, "RR_DL_INTER", 4},
    {14, "TPIL3_DL_INTER", 2},
    {15, "TPIL3_RR_INTER", 5},
    {16, "HSC_TPIL3_INTER", 3},
    {17, "TPIL3_HSC_INTER", 5},
    {18, "ATOD_WORLD_INTER", 1},
    {19, "OBS:WORLD_ATOD_INTER", 0},
    {20, "SEEM_INTER", 50},
    {21, "DL_RR_INTER", 2},
    {22, "HPI_TPI_INTER", 2},
    {23, "TPI_MM_INTER", 3},
    {24, "CM_MM_INTER", 3},
    {25, "MM_RR_INTER", 6},
    {26, "RR_MM_INTER", 10},
    {27, "MM_MN_INTER", 8},
    {28, "OBS:SPI_TPI_INTER", 0},
    {29, "OBS:RR_MMICM_INTER", 0},
    {30, "RR_DLOG_INTER", 2},
    {31, "RR_MN_INTER", 6},
    {32, "RR_AUD_INTER", 1},
    {33, "AUD_MMI_INTER", 20},
    {34, "OBS:AUD_HSC_INTER", 0},
    {35, "CBSMS_INTER", 65},
    {36, "MNPH_INTER", 13},
    {37, "TM_INTER", 0},
    {38, "TPIL3_SEEM_INTER", 0},
    {39, "TPI_AUD_INTER", 5},
    {40, "RR_TPI_INTER", 1},
    {41, "AUD_TPI_INTER", 1},
    {42, "AUDI_DLOG_INTER", 13},
    {43, "AUDI_AUDT_INTER", 8},
    {44, "OBS:AUDI_L1T_INTER", 0},
    {45, "L1T_TPI_INTER", 2},
    {46, "L1T_AUD_INTER", 3},
    {47, "OS_DLOG_INTER", 6},
    {48, "GSM_TIMER_INTER", 208},
    {49, "GSM_TIMER2_INTER", 87},
    {50, "L1I_DTMF_INTER", 2},
    {51, "DTMF_L1T_INTER", 1},
    {52, "MMI_DTMF_INTER", 4},
    {53, "DTMF_MMI_INTER", 1},
    {54, "TPI_DTMF_INTER", 2},
    {55, "EEP_SEEM_INTER", 1},
    {56, "SEEM_EEP_INTER", 1},
    {57, "WORLD_SBCM_INTER", 19},
    {58, "RAT_INTER", 6},
    {59, "MN_RR_INTER", 1},
    {60, "TRC_INTER", 2},
    {61, "TRC_TPI_INTER", 1},
    {62, "OBS:ANY_UART_INTER", 0},
    {63, "UART_ANY_INTER", 1},
    {64, "ATC_UART_INTER", 6},
    {65, "UART_ATC_INTER", 9},
    {66, "TPI_UART_INTER", 3},
    {67, "UART_TPI_INTER", 3},
    {68, "ANT_INTER", 7},
    {69, "OBS:L1I_AUD_INTER", 0},
    {70, "AUD_L1T_INTER", 2},
    {71, "TRCUI_INTER", 0},
    {72, "TRCIF_TRCTM_INTER", 9},
    {73, "TRCTM_TRCIF_INTER", 7},
    {74, "TRCIF_TRCIF_INTER", 6},
    {75, "MMI_TPI_INTER", 2},
    {76, "MN_MM_INTER", 4},
    {77, "IP_AUD_INTER", 2},
    {78, "OBS:SPI_ATOD_INTER", 0},
    {79, "IL2R_ATC_INTER", 4},
    {80, "MM_CM_INTER", 5},
    {81, "ATC_(MMI)CC_INTER", 4},
    {82, "(MMI)CC_ATC_INTER", 8},
    {83, "IL2R_(MMI)CC_INTER", 2},
    {84, "(MMI)CC_IL2R_INTER", 2},
    {85, "ANY_IL2R_INTER", 5},
    {86, "IL2R_ANY_INTER", 6},
    {87, "IL2R_IRLP_INTER", 17},
    {88, "TM_CM_INTER", 9},
    {89, "IRLP_IL2R_INTER", 20},
    {90, "IL2R_DCMP_INTER", 9},
    {91, "DCMP_IL2R_INTER", 7},
    {92, "L1_IRLP_INTER", 6},
    {93, "IRLP_L1_INTER", 3},
    {95, "ATC_IL2R_INTER", 3},
    {96, "MN_CC_IC_INTER", 25},
    {97, "MN_CC_RS_INTER", 19},
    {98, "DAV_MMI_INTER", 3},
    {99, "DTMF_DAV_INTER", 1},
    {100, "MN_SS_INTER", 10},
    {101, "DAV_DTMF_INTER", 2},
    {102, "DAV_DLOG_INTER", 3},
    {103, "MMI_DLOG_INTER", 1},
    {104, "MN_SMS_INTER", 7},
    {105, "IRLP_DLOG_INTER", 6},
    {106, "IL2R_DLOG_INTER", 1},
    {107, "DCMP_DLOG_INTER", 1},
    {108, "MMI_DAV_INTER", 4},
    {109, "DTMF_DLOG_INTER", 2},
    {110, "OBS:MMI_UART_INTER", 0},
    {111, "OBS:UART_MMI_INTER", 0},
    {116, "HSC_BASE_INTER", 17},
    {118, "HSC_DOBJ_INTER", 27},
    {119, "HSC_CNF_DOBJ_INTER", 10},
    {120, "CKM_INTER", 7},
    {132, "MTST_INTER", 3},
    {140, "WORLD_BIC_INTER", 51},
    {141, "BIC_WORLD_INTER", 23},
    {144, "MMI_INTER", 178},
    {145, "MMI_0705_INTER", 79},
    {148, "HSC_AUD_INTER", 15},
    {152, "SIM_INTER", 98},
    {156, "LOGGER_INTER", 65},
    {157, "TPI_TRCTM_INTER", 6},
    {161, "SBM_MM_INTER", 2},
    {162, "MM_SBM_INTER", 3},
    {163, "SBM_ATC_INTER", 3},
    {164, "ATC_SBM_INTER", 1},
    {165, "RR_SBM_INTER", 6},
    {167, "IP_ZNTH_INTER", 18},
    {168, "IP_INTER", 66},
    {169, "DEBUG_INTER", 6},
    {170, "TPI_DPL_INTER", 1},
    {171, "DPL_TPI_INTER", 2},
    {172, "DPL_DLOG_INTER", 1},
    {173, "DLOG_DPL_INTER", 0},
    {174, "DPL_IP_INTER", 5},
    {175, "RR_INTER", 1},
    {176, "MM_INTER", 2},
};

// Ids without a name of their own: NOT_USED_INTER, from UNKNOWN to UNUSED, no table.
const int kNotUsedIds[] = {94,  112, 113, 114, 115, 117, 121, 122, 123, 124, 125, 126, 127,
                           128, 129, 130, 131, 133, 134, 135, 136, 137, 138, 139, 142, 143,
                           146, 147, 149, 150, 151, 153, 154, 155, 158, 159, 160, 166};

// Counts matches that may overlap, because each search restarts one character past the last hit;
// for example "aaa" with "aa" gives 2.
int count_occurrences(const std::string& text, const std::string& piece) {
    int n = 0;
    for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1)) ++n;
    return n;
}

// Captures everything parse_msg_list_prims writes to stdout and returns it as one string, so each
// call produces a fresh copy of the -list listing.
std::string list_output() {
    testing::internal::CaptureStdout();
    parse_msg_list_prims();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// ---- Interface rows ---------------------------------------------------------------------------

TEST(CatalogueInterfaces, EveryRowHasTheExpectedNameAndPrimitiveCount) {
    // Collects every id checked by both loops so the end of the test can prove that the two lists
    // together cover 0-176.
    std::set<int> seen;
    for (const IfExpect& e : kInterfaces) {
        SCOPED_TRACE(e.id);
        // Rows are indexed directly by interface id, so a row out of place fails here with its id
        // shown by the trace.
        const PARSER_IF_T& row = Interface_Parse_Array[e.id];
        EXPECT_STREQ(row.name, e.name);
        EXPECT_EQ(prim_count(e.id), e.prims);
        // A table pointer must be present exactly when the expected count is above zero; TM_INTER
        // (id 37, count 0) must therefore carry a null pointer.
        EXPECT_EQ(row.prims != nullptr, e.prims > 0);
        // Rows marked OBS: are still enabled by default, like every other named row.
        EXPECT_EQ(row.on_by_default, 1);
        seen.insert(e.id);
    }
    // Each unnamed id must match the same placeholder row, with no table and a count of 0.
    for (int id : kNotUsedIds) {
        SCOPED_TRACE(id);
        const PARSER_IF_T& row = Interface_Parse_Array[id];
        EXPECT_STREQ(row.name, "NOT_USED_INTER");
        EXPECT_STREQ(row.from, "UNKNOWN");
        EXPECT_STREQ(row.to, "UNUSED");
        EXPECT_EQ(row.prims, nullptr);
        EXPECT_EQ(row.on_by_default, 1);
        EXPECT_EQ(prim_count(id), 0);
        seen.insert(id);
    }
    // Together the two lists cover ids 0-176 exactly once.
    EXPECT_EQ(std::size(kInterfaces) + std::size(kNotUsedIds), 177u);
    // With 177 entries in total, a set of 177 whose smallest id is 0 and largest is 176 can only
    // hold each of 0-176 once, so there is no duplicate and no gap.
    ASSERT_EQ(seen.size(), 177u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 176);
}

// The array holds 178 rows: interface ids 0-176 plus the terminating row at 177.
TEST(CatalogueInterfaces, SizesOfTheWholeCatalogue) {
    EXPECT_EQ(std::size(Interface_Parse_Array), 178u);
    int tables = 0;
    int prims = 0;
    for (int i = 0; i < INTERFACE_COUNT; ++i) {
        if (Interface_Parse_Array[i].prims != nullptr) ++tables;
        prims += prim_count(i);
    }
    // 120 is the number of named rows with a positive count in kInterfaces; the -list test expects
    // the same number of arrays.
    EXPECT_EQ(tables, 120);
    EXPECT_EQ(prims, 1735);
}

TEST(CatalogueInterfaces, EndRowIsEmptyAndDisabled) {
    // INTERFACE_END_ROW is the sentinel after the last interface, and the test pins it to 177.
    const PARSER_IF_T& end = Interface_Parse_Array[INTERFACE_END_ROW];
    EXPECT_EQ(INTERFACE_END_ROW, 177);
    EXPECT_STREQ(end.name, "");
    EXPECT_STREQ(end.from, "");
    EXPECT_STREQ(end.to, "");
    EXPECT_EQ(end.prims, nullptr);
    EXPECT_EQ(end.on_by_default, 0);
    // The end row is the first row with an empty name.
    for (int i = 0; i < INTERFACE_END_ROW; ++i) EXPECT_STRNE(Interface_Parse_Array[i].name, "") << i;
}

// prim_count returns 0 for the end row (177), for ids past the array (178 and up) and for a
// negative id, instead of reading outside the catalogue.
TEST(CatalogueInterfaces, PrimCountOutsideTheCatalogueIsZero) {
    for (int id : {177, 178, 255, 1000, -1}) EXPECT_EQ(prim_count(id), 0) << id;
}

// Each row also names a sending and a receiving entity; several receivers are empty, as for the
// timer and MMI interfaces.
TEST(CatalogueInterfaces, SendingAndReceivingEntities) {
    struct Case {
        int id;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {0, "TIMER", "UNKNOWN"},         {12, "OBS:EMMI-TPIL3", "EMMI-TPIL3"}, {19, "TPIL3", "ATOD"},
        {26, "RR", "MM"},                {52, "MMI(CC)", "DTMF"},              {60, "SCI", "TRC"},
        {81, "ATC", "CC"},               {96, "MN", "CC_IC"},                  {152, "SIM-SEEM-CKM", "SEEM-SIM"},
        {175, "UNKNOWN", "UNUSED"},      {48, "GSM_TIMER", ""},                {144, "MMI", ""},
    };
    // from and to are compared as strings, so an empty receiver must be "" and not a null pointer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(Interface_Parse_Array[c.id].from, c.from);
        EXPECT_STREQ(Interface_Parse_Array[c.id].to, c.to);
    }
}

// Tables whose names do not follow the plain Prim_<If>_Parsers pattern sit on the right rows.
TEST(CatalogueInterfaces, OddlyNamedTablesAreWiredToTheirInterfaces) {
    // Each pair is an id and the table expected on that row; the check compares pointers, so a
    // different table that happened to hold equal content would still fail.
    const std::pair<int, const PARSER_PRIM_T*> cases[] = {
        {0, Prim_OSTimerExpire_Parsers}, {26, Prim_RrMm_Parsers},        {35, Prim_CB_Sms_Parsers},
        {48, Prim_GSM_Timer_Parsers},    {49, Prim_GSM_Timer2_Parsers},  {96, Prim_MnCc_IC_Parsers},
        {97, Prim_MnCc_RS_Parsers},      {116, Prim_Hsc_Base_Parsers},   {118, Prim_Hsc_dobj_Parsers},
        {119, Prim_Hsc_cnf_Parsers},     {144, Prim_MmiCm_Parsers},      {145, Prim_Mmisms_Parsers},
        {161, Prim_Sbm_SbmMmParsers},    {162, Prim_Sbm_MmParsers},      {163, Prim_Sbm_SbmAtcParsers},
        {164, Prim_Sbm_AtcParsers},      {165, Prim_Sbm_RrParsers},      {176, Prim_Mm_Parsers},
    };
    // The structured binding unpacks each pair; the id is streamed so a failure names its row.
    for (const auto& [id, table] : cases) EXPECT_EQ(Interface_Parse_Array[id].prims, table) << id;
}

// ---- Primitive tables -------------------------------------------------------------------------

TEST(CataloguePrimitives, EveryTableEndsWithAnEmptyDisabledRow) {
    // Tables are terminated by a sentinel row, and prim_count reports the number of rows before
    // it.
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_PRIM_T* prims = Interface_Parse_Array[i].prims;
        if (prims == nullptr) continue;
        // A row with a table must report at least one primitive; ASSERT stops the test before
        // prims[n] is read with a count that is not positive.
        const int n = prim_count(i);
        ASSERT_GT(n, 0) << i;
        for (int j = 0; j < n; ++j) EXPECT_STRNE(prims[j].name, "") << i << "/" << j;
        // prims[n] is the sentinel: empty name, null parser and disabled, so scanning for an empty
        // name finds it.
        EXPECT_STREQ(prims[n].name, "") << i;
        EXPECT_EQ(prims[n].parser, nullptr) << i;
        EXPECT_EQ(prims[n].on_by_default, 0) << i;
    }
}

// Names are stored exactly as written, including comma-joined lists, repeated ids, parentheses,
// wide blanks and one trailing blank.
TEST(CataloguePrimitives, NamesAtTheirIds) {
    struct Case {
        int iface;
        int prim;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "DTMF_TWAITTONE_VTID"},
        {0, 68, "TRCIF_BOUNCE_VTID"},
        {4, 16, "PHRR_SBD_RING_ALERT_IND_PID"},
        {7, 12, "L1IL1T_RCH_LINK_ERROR_IND_PID"},
        {9, 32, "TPIPH_AUX_RX_REQ_PID"},
        {24, 2, "CMMM_TRANS_ID_REL_REQ_PID, TMCM_TRANS_ID_REL_REQ_PRIM_ID"},
        {27, 7, "MMMN_CC_IDLE_IND_PID, MMMN_CC_IDLE_IND_PID"},
        {35, 64, "MNRR_CB_INFO_IND_ID"},
        {47, 2, "OSLOG_STACK_DUMP_IND_PID"},
        {48, 32, "TIMER_PRIM_IDS_CC_T301-0"},
        {48, 206, "TIMER_PRIM_IDS_CC_SPLITMPTY-e"},
        {48, 207, "TIMER_PRIM_IDS_CC_DUMMY-df"},
        {49, 86, "TIMER_PRIM_IDS_OBSOLETE2"},
        {57, 1, "OBS:SBCM_L1_TRANSMIT_START_IND_ID"},
        {72, 1, "TRCIFTRCTM_ACTIVATE_CNF_PID (TRCIF_ACTIVATE_CNF_ID)"},
        {76, 0, "MNMM_ACTIVATE_REQ_PID,   MNMM_REG_REQ_ID"},
        {76, 3, "MNMM_TRANS_ID_REQ_PID,   TMCM_TRANS_ID_REQ_PRIM_ID"},
        {81, 0, "ATCCC_SERVICE_REQ_PID(ATC_MMICC_SERVICE_REQ)"},
        {82, 7, "CCATC_CALL_WAITING_IND_PID(MMICC_ATC_CALL_WAITING_IND)"},
        {105, 3, "IRLPLOG_TX_FRAME_RETRANSMISSION"},
        {118, 0, "HSCG_DOBJ_CREATE_CNF_ID, HSCC_CI_CREATE_CNF_ID, HSCD_MW_CREATE_CNF_ID, "
                 "HSCD_EDIT_CREATE_CNF_ID, HSCD_MENU_CREATE_CNF_ID"},
        {118, 16, "HSCG_DOBJ_DELETE_REQ_ID, HSCC_CI_DELETE_REQ_ID, HSCD_MW_DELETE_REQ_ID, "
                  "HSCD_EDIT_DELETE_REQ_ID, HSCD_MENU_DELETE_REQ_ID"},
        {140, 50, "BIC_RX_DUMP_TRUCK_ID"},
        {144, 7, "MMILOC_FEATURE_INITIALIZE_IND_ID,  MMILOC_MASTER_CLEAR_IND_ID"},
        {144, 134, "MMITNO_PB_READ_REQ_ID "},  // the one name with a trailing blank
        {144, 155, "Empty_primitive_id_9b"},
        {144, 177, "MMICC_CURR_CALL_STATUS_CNF_ID"},
        {145, 78, "MMISMS_SELECT_CELL_BROADCAST_REQ_ID"},
        {152, 16, "SIM_SLEEP_CONFIG_REQ_PID"},
        {152, 32, "SIM_ACTIVATE_CNF_PID"},
        {152, 64, "SIM_CARD_DETECT_IND_PID"},
        {152, 80, "SIM_INSTRUCTION_END_REQ"},
        {152, 97, "CKMSIM_CARD_REMOVED_IND_PID"},
        {156, 64, "DLOG_INIT_DSC_ADDR_PID"},
        {161, 0, "SBM_MM_evActivateReq_PID"},
        {165, 5, "RR_SBM_LOC_UPDATE_IND_PID"},
        {167, 0, "IP_ZENTHAR_DTMF_RECEIVE_IND_ID"},
        {168, 65, "IP_SIDETONE_REQ_ID"},
        {176, 1, "MM_SERVICE_NOT_AVAIL_IND_PID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iface << "/" << c.prim);
        // ASSERT keeps the next line from reading past a table shorter than the case expects.
        ASSERT_LT(c.prim, prim_count(c.iface));
        EXPECT_STREQ(Interface_Parse_Array[c.iface].prims[c.prim].name, c.name);
    }
}

// Placeholder names repeated over runs of ids keep the named rows between them at their ids.
TEST(CataloguePrimitives, RepeatedPlaceholderRuns) {
    // Inclusive id ranges filled with the SIM placeholder; their sizes are 1+2+9+15+1+28+15+15 =
    // 86, which matches the total counted below, so no placeholder sits outside these runs.
    const std::vector<std::pair<int, int>> sim_runs = {{2, 2}, {4, 5}, {7, 15}, {17, 31}, {34, 34},
                                                       {36, 63}, {65, 79}, {81, 95}};
    // The named SIM rows between runs, such as 16, 32, 64, 80 and 97, keep their ids only because
    // every run has exactly this length.
    const PARSER_PRIM_T* sim = Interface_Parse_Array[152].prims;
    int undefined = 0;
    for (int j = 0; j < prim_count(152); ++j) {
        if (std::string(sim[j].name) == "UNDEFINED_SIM_PRIMITIVE") ++undefined;
    }
    EXPECT_EQ(undefined, 86);
    for (const auto& [lo, hi] : sim_runs) {
        for (int j = lo; j <= hi; ++j) EXPECT_STREQ(sim[j].name, "UNDEFINED_SIM_PRIMITIVE") << j;
    }
    // Logger ids 0-63 are all placeholders, which leaves DLOG_INIT_DSC_ADDR_PID as the only named
    // row, at id 64.
    const PARSER_PRIM_T* logger = Interface_Parse_Array[156].prims;
    for (int j = 0; j < 64; ++j) EXPECT_STREQ(logger[j].name, "UNDEFINED_LOGGER_PRIMITIVE") << j;
}

// Disabled primitives are found by scanning every row of every table, and the result is compared
// with a fixed set of 13 (6+1+1+2+3).
TEST(CataloguePrimitives, ExactlyTheThirteenDefaultDisabledPrimitives) {
    const std::set<std::pair<int, int>> expected = {
        {9, 9}, {9, 20}, {9, 23}, {9, 24}, {9, 25}, {9, 26},  // TPIPH_OBSOLETE_PID_1 to _6
        {11, 8},                                              // PHLOG_DSP_TEST_DATA_PID
        {64, 5},                                              // ATCUART_SBMRETRIEVE_DATA_PID
        {65, 7}, {65, 8},                                     // UARTATC_SMS_ABORT_RX_IND_PID, _SBMLOAD_DATA_IND_PID
        {140, 8}, {140, 12}, {140, 14},                       // BIC_DUMB_DATA_START/STOP, BIC_LOG_DSC_BUS_BIT_ERROR
    };
    // Pairs of interface id and primitive id; the set makes the comparison ignore order.
    std::set<std::pair<int, int>> disabled;
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        for (int j = 0; j < prim_count(i); ++j) {
            // on_by_default must be exactly 0 or 1; any other value fails with its
            // interface/primitive pair.
            if (Interface_Parse_Array[i].prims[j].on_by_default == 0) disabled.insert({i, j});
            else EXPECT_EQ(Interface_Parse_Array[i].prims[j].on_by_default, 1) << i << "/" << j;
        }
    }
    EXPECT_EQ(disabled, expected);
    // These two name checks tie the numeric pairs to the named primitives given in the comments
    // above.
    EXPECT_STREQ(Interface_Parse_Array[9].prims[26].name, "TPIPH_OBSOLETE_PID_6");
    EXPECT_STREQ(Interface_Parse_Array[140].prims[14].name, "BIC_LOG_DSC_BUS_BIT_ERROR_REQ_ID");
}

// ---- -list ------------------------------------------------------------------------------------

TEST(CatalogueList, ArraysAndTheirRows) {
    // The listing contains one array per table, so there are 120 array openings, and 121 closers
    // once the interface list is included.
    const std::string out = list_output();
    EXPECT_EQ(count_occurrences(out, "PARSER_PRIM_T PrimIf"), 120);
    // "\n};\n\n" only matches a closing line followed by a blank line, which ends each array and
    // the interface list.
    EXPECT_EQ(count_occurrences(out, "\n};\n\n"), 121);
    // Each array: 3 comment lines, the opening line, one line per primitive, "};" and a blank line.
    // Then the interface list: 3 comment lines, the opening line, 177 rows, "};" and a blank line.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 120 * 6 + 1735 + 183);

    // rfind from position 0 can only match at 0, so this checks that the output begins with
    // interface 000's array.
    EXPECT_EQ(out.rfind("/*\n"
                        " * Prims for interface 000(OS_TIMER_EXPIRE_INTER)\n"
                        " */\n"
                        "PARSER_PRIM_T PrimIf000[] ={\n"
                        "/* 000 */\"DTMF_TWAITTONE_VTID\",\n"
                        "/* 001 */\"L1_HODELAY_VTID\",\n",
                        0),
              0u);
    // Interfaces 001-003 have no table, so interface 000's last row is followed directly by the
    // array for 004.
    EXPECT_NE(out.find("/* 068 */\"TRCIF_BOUNCE_VTID\",\n"
                       "};\n"
                       "\n"
                       "/*\n"
                       " * Prims for interface 004(L1T_RR_INTER)\n"
                       " */\n"
                       "PARSER_PRIM_T PrimIf004[] ={\n"),
              std::string::npos);
    // Names go out as they are: blanks, commas, parentheses, the trailing blank; disabled ones too.
    for (const char* piece : {"/* 134 */\"MMITNO_PB_READ_REQ_ID \",\n",
                              "/* 000 */\"MNMM_ACTIVATE_REQ_PID,   MNMM_REG_REQ_ID\",\n",
                              "/* 001 */\"TRCIFTRCTM_ACTIVATE_CNF_PID (TRCIF_ACTIVATE_CNF_ID)\",\n",
                              "/* 009 */\"TPIPH_OBSOLETE_PID_1\",\n",
                              " * Prims for interface 081(ATC_(MMI)CC_INTER)\n",
                              "/* 097 */\"CKMSIM_CARD_REMOVED_IND_PID\",\n};\n\n"}) {
        // Each piece carries its exact id prefix and quoting, so a name that was trimmed or
        // escaped would fail to match.
        EXPECT_NE(out.find(piece), std::string::npos) << piece;
    }
    // Interfaces without a table get no array.
    EXPECT_EQ(out.find("PrimIf001[]"), std::string::npos);
    EXPECT_EQ(out.find("PrimIf094[]"), std::string::npos);
}

TEST(CatalogueList, InterfaceList) {
    const std::string out = list_output();
    const std::string head = "/*\n * All interfaces\n */\nPARSER_IF_T interfaces[] = {\n";
    // Everything before the header is the per-interface arrays, so the rows are counted from just
    // past it.
    const size_t at = out.find(head);
    ASSERT_NE(at, std::string::npos);
    const std::string rows = out.substr(at + head.size());
    // 177 rows, plus the "};" line and the blank line that end the listing; the end row at 177 is
    // not printed.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 177 + 2);
    EXPECT_EQ(rows.rfind("/* 000 */{\"OS_TIMER_EXPIRE_INTER\",PrimIf000,69},\n"
                         "/* 001 */{\"OBS:NOT_USED_INTER\",NULL,0},\n",
                         0),
              0u);
    for (const char* piece : {"/* 026 */{\"RR_MM_INTER\",PrimIf026,10},\n",
                              "/* 081 */{\"ATC_(MMI)CC_INTER\",PrimIf081,4},\n",
                              "/* 094 */{\"NOT_USED_INTER\",NULL,0},\n",
                              "/* 144 */{\"MMI_INTER\",PrimIf144,178},\n",
                              "/* 173 */{\"DLOG_DPL_INTER\",NULL,0},\n"}) {
        EXPECT_NE(rows.find(piece), std::string::npos) << piece;
    }
    const std::string tail = "/* 176 */{\"MM_INTER\",PrimIf176,2},\n};\n\n";
    // Guards substr below, which would throw std::out_of_range if the output were shorter than the
    // tail.
    ASSERT_GE(out.size(), tail.size());
    // The listing must end with interface 176's row and the closing lines, with nothing after
    // them.
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// The listing shows names and counts only: the filter does not change it.
TEST(CatalogueList, IgnoresTheFilter) {
    // The capture is taken with the default filter, then interface 0 and primitive 0 of interface
    // 26 are switched off before the second capture.
    const std::string before = list_output();
    kel_test::filter().set_interface(0, false);
    kel_test::filter().set_prim(26, 0, false);
    const std::string after = list_output();
    // Reset happens before the comparison, so later tests start from the default filter even when
    // this one fails.
    kel_test::filter().reset();
    EXPECT_EQ(before, after);
    // Turning a primitive off in the filter leaves the catalogue's count for that interface
    // unchanged.
    EXPECT_EQ(prim_count(26), 10);
}

// ---- Dispatch over the whole id space -----------------------------------------------------------

namespace {

// Every interface id 0-255 with primitive ids below, at and beyond its count prints the line that the
// catalogue calls for: a header line, the not-found line, the no-translation line, or nothing.
TEST(CatalogueDispatch, EveryInterfaceIdAndPrimitiveRange) {
    // With body parsing turned off, every printed line is followed by the raw body as "Unparsed
    // Data".
    auto no_body = [](Options& s) { s.parse_body = 0; };
    // Covers the whole one-byte id space, including the end row (177) and ids past the array
    // (178-255).
    for (int id = 0; id <= 255; ++id) {
        // Ids at or above INTERFACE_COUNT use 0 rather than calling prim_count.
        const int count = id < INTERFACE_COUNT ? prim_count(id) : 0;
        // Tests the first id, the first id past the end, the largest byte and, when there are at
        // least two rows, the last valid id; for MM_INTER (count 2) that gives 0, 2, 255 and 1.
        std::vector<int> prim_ids = {0, count, 255};
        if (count > 1) prim_ids.push_back(count - 1);
        for (int prim : prim_ids) {
            // Keeps static_cast<uint8_t> from wrapping a count above 255 onto a small primitive
            // id.
            if (prim > 255) continue;
            // One body byte, 0x5A, so every expected line reports a size of 1.
            std::string text = kel_test::decode_with(static_cast<uint8_t>(id), static_cast<uint8_t>(prim), {0x5A}, no_body);
            char expected[512];
            // Ids past the array get the no-translation line; for id 200 and primitive 0 that is
            // "interface: 200 (0xC8) Primitive: 0    Size: 1", with a blank after the colon,
            // unlike the other formats.
            if (id >= 178) {
                std::snprintf(expected, sizeof expected,
                              "No translation string available for interface: %d (0x%02X) Primitive: %d    Size: 1\n",
                              id, id, prim);
            } else if (id == 177) {
                // The end row prints nothing at all, not even the unparsed data.
                expected[0] = '\0';
            } else if (prim >= count) {
                // Any primitive id at or past the count is not found; for OBS:NOT_USED_INTER (id
                // 1, count 0) even primitive 0 takes this branch and prints "(0x01)".
                std::snprintf(expected, sizeof expected, "Primitive %d not found on interface: %s (0x%02X)    Size:1\n",
                              prim, Interface_Parse_Array[id].name, id);
            } else if (!Interface_Parse_Array[id].prims[prim].on_by_default) {
                // Primitives disabled by default print nothing; for example, interface 9 primitive
                // 9 produces empty output.
                expected[0] = '\0';
            } else {
                // The header line has the interface name and hex id, a tab, then the primitive
                // name with its decimal id; for id 26 the hex part reads (0x1A).
                std::snprintf(expected, sizeof expected, "%s (0x%02X)\t  %s (%d)     Size:1\n",
                              Interface_Parse_Array[id].name, id, Interface_Parse_Array[id].prims[prim].name, prim);
            }
            // The unparsed-data line is expected only when a line is printed, so an empty
            // expectation means the whole output must be empty.
            std::string want = expected[0] ? std::string(expected) + "   Unparsed Data: 5A\n" : "";
            EXPECT_EQ(text, want) << "interface " << id << " primitive " << prim;
        }
    }
}

}  // namespace
