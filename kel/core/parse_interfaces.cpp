// The catalogue: one row per interface id, each with its primitive table, and the -list writer.
#include "parse_interfaces.h"

#include <array>
#include <cstdio>

#include "prim_tables.h"

// Row fields: name, sending entity, receiving entity, primitive table, enabled.
PARSER_IF_T Interface_Parse_Array[INTERFACE_COUNT] = {
    /* 000 */ {"OS_TIMER_EXPIRE_INTER", "TIMER", "UNKNOWN", Prim_OSTimerExpire_Parsers, 1},
    /* 001 */ {"OBS:NOT_USED_INTER", "OBSOLETE", "UNUSED", nullptr, 1},
    /* 002 */ {"OBS:L1I_TPIL3_INTER", "L1I", "TPIL3", nullptr, 1},
    /* 003 */ {"OBS:L1I_RR_INTER", "L1I", "RR", nullptr, 1},
    /* 004 */ {"L1T_RR_INTER", "L1T", "RR", Prim_L1Rr_Parsers, 1},
    /* 005 */ {"RR_L1T_INTER", "RR", "L1T", Prim_RrL1_Parsers, 1},
    /* 006 */ {"L1I_DL_INTER", "L1I", "DL", Prim_L1Dl_Parsers, 1},
    /* 007 */ {"L1I_L1T_INTER", "L1I", "L1T", Prim_L1iL1t_Parsers, 1},
    /* 008 */ {"DL_L1T_INTER", "DL", "L1T", Prim_DlL1_Parsers, 1},
    /* 009 */ {"TPIL3_L1T_INTER", "TPIL3", "L1T", Prim_TpiL1_Parsers, 1},
    /* 010 */ {"OBS:SPI_L1T_INTER", "SPI", "L1T", nullptr, 1},
    /* 011 */ {"L1I_DLOG_INTER", "L1I", "DLOG", Prim_L1Dlog_Parsers, 1},
    /* 012 */ {"OBS:EMMI_INTER", "OBS:EMMI-TPIL3", "EMMI-TPIL3", nullptr, 1},
    /* 013 */ {"RR_DL_INTER", "RR", "DL", Prim_RrDl_Parsers, 1},
    /* 014 */ {"TPIL3_DL_INTER", "TPIL3", "DL", Prim_TpiL3Dl_Parsers, 1},
    /* 015 */ {"TPIL3_RR_INTER", "TPIL3", "RR", Prim_TpiRr_Parsers, 1},
    /* 016 */ {"HSC_TPIL3_INTER", "HSC", "TPIL3", Prim_HscMgrTpiL3_Parsers, 1},
    /* 017 */ {"TPIL3_HSC_INTER", "TPIL3", "HSC", Prim_TpiL3HscMgr_Parsers, 1},
    /* 018 */ {"ATOD_WORLD_INTER", "ATOD", "WORLD", Prim_AtodWorld_Parsers, 1},
    /* 019 */ {"OBS:WORLD_ATOD_INTER", "TPIL3", "ATOD", nullptr, 1},
    /* 020 */ {"SEEM_INTER", "SEEM", "WORLD", Prim_Seem_Parsers, 1},
    /* 021 */ {"DL_RR_INTER", "DL", "RR", Prim_DlRr_Parsers, 1},
    /* 022 */ {"HPI_TPI_INTER", "HPI", "TPIL3", Prim_HpiTpi_Parsers, 1},
    /* 023 */ {"TPI_MM_INTER", "TPI", "MM", Prim_TpiMm_Parsers, 1},
    /* 024 */ {"CM_MM_INTER", "CM", "MM", Prim_CmMm_Parsers, 1},
    /* 025 */ {"MM_RR_INTER", "MM", "RR", Prim_MmRr_Parsers, 1},
    /* 026 */ {"RR_MM_INTER", "RR", "MM", Prim_RrMm_Parsers, 1},
    /* 027 */ {"MM_MN_INTER", "MM", "MN", Prim_MmMn_Parsers, 1},
    /* 028 */ {"OBS:SPI_TPI_INTER", "SPI", "TPI", nullptr, 1},
    /* 029 */ {"OBS:RR_MMICM_INTER", "RR", "MMICM", nullptr, 1},
    /* 030 */ {"RR_DLOG_INTER", "RR", "DLOG", Prim_RrLog_Parsers, 1},
    /* 031 */ {"RR_MN_INTER", "RR", "MN", Prim_RrMn_Parsers, 1},
    /* 032 */ {"RR_AUD_INTER", "RR", "AUD", Prim_RrAud_Parsers, 1},
    /* 033 */ {"AUD_MMI_INTER", "AUD", "MMI", Prim_AudMmi_Parsers, 1},
    /* 034 */ {"OBS:AUD_HSC_INTER", "AUD", "HSC", nullptr, 1},
    /* 035 */ {"CBSMS_INTER", "CB", "SMS", Prim_CB_Sms_Parsers, 1},
    /* 036 */ {"MNPH_INTER", "MN", "PH", Prim_MnPh_Parsers, 1},
    /* 037 */ {"TM_INTER", "TM", "", nullptr, 1},
    /* 038 */ {"TPIL3_SEEM_INTER", "TPI", "SEEM", nullptr, 1},
    /* 039 */ {"TPI_AUD_INTER", "TPI", "AUD", Prim_TpiAud_Parsers, 1},
    /* 040 */ {"RR_TPI_INTER", "RR", "TPI", Prim_RrTpi_Parsers, 1},
    /* 041 */ {"AUD_TPI_INTER", "AUD", "TPI", Prim_AudTpi_Parsers, 1},
    /* 042 */ {"AUDI_DLOG_INTER", "AUDI", "DLOG", Prim_AudLog_Parsers, 1},
    /* 043 */ {"AUDI_AUDT_INTER", "AUDI", "AUDT", Prim_AudiAudt_Parsers, 1},
    /* 044 */ {"OBS:AUDI_L1T_INTER", "AUDI", "L1T", nullptr, 1},
    /* 045 */ {"L1T_TPI_INTER", "L1", "TPI", Prim_L1Tpi_Parsers, 1},
    /* 046 */ {"L1T_AUD_INTER", "L1", "AUD", Prim_L1Aud_Parsers, 1},
    /* 047 */ {"OS_DLOG_INTER", "OS", "DLOG", Prim_OsDlog_Parsers, 1},
    /* 048 */ {"GSM_TIMER_INTER", "GSM_TIMER", "", Prim_GSM_Timer_Parsers, 1},
    /* 049 */ {"GSM_TIMER2_INTER", "GSM_TIMER2", "", Prim_GSM_Timer2_Parsers, 1},
    /* 050 */ {"L1I_DTMF_INTER", "L1", "DTMF", Prim_L1Dtmf_Parsers, 1},
    /* 051 */ {"DTMF_L1T_INTER", "DTMF", "L1", Prim_DtmfL1_Parsers, 1},
    /* 052 */ {"MMI_DTMF_INTER", "MMI(CC)", "DTMF", Prim_MmiDtmf_Parsers, 1},
    /* 053 */ {"DTMF_MMI_INTER", "DTMF", "MMI(CC)", Prim_DtmfMmi_Parsers, 1},
    /* 054 */ {"TPI_DTMF_INTER", "TPI", "DTMF", Prim_TpiDtmf_Parsers, 1},
    /* 055 */ {"EEP_SEEM_INTER", "EEP", "SEEM", Prim_EepSeem_Parsers, 1},
    /* 056 */ {"SEEM_EEP_INTER", "SEEM", "EEP", Prim_SeemEep_Parsers, 1},
    /* 057 */ {"WORLD_SBCM_INTER", "SBCM", "WORLD", Prim_Sbcm_Parsers, 1},
    /* 058 */ {"RAT_INTER", "RAT", "WORLD", Prim_Rat_Parsers, 1},
    /* 059 */ {"MN_RR_INTER", "MN", "RR", Prim_MnRr_Parsers, 1},
    /* 060 */ {"TRC_INTER", "SCI", "TRC", Prim_Trc_Parsers, 1},
    /* 061 */ {"TRC_TPI_INTER", "TRC", "TPI", Prim_TrcTpi_Parsers, 1},
    /* 062 */ {"OBS:ANY_UART_INTER", "OBSOLETE", "UNUSED", nullptr, 1},
    /* 063 */ {"UART_ANY_INTER", "UART", "ANY", Prim_UartAny_Parsers, 1},
    /* 064 */ {"ATC_UART_INTER", "ATC", "UART", Prim_AtcUart_Parsers, 1},
    /* 065 */ {"UART_ATC_INTER", "UART", "ATC", Prim_UartAtc_Parsers, 1},
    /* 066 */ {"TPI_UART_INTER", "TPI", "UART", Prim_TpiUart_Parsers, 1},
    /* 067 */ {"UART_TPI_INTER", "UART", "TPI", Prim_UartTpi_Parsers, 1},
    /* 068 */ {"ANT_INTER", "ANT", "MMICM", Prim_Ant_Parsers, 1},
    /* 069 */ {"OBS:L1I_AUD_INTER", "L1I", "AUD", nullptr, 1},
    /* 070 */ {"AUD_L1T_INTER", "AUD", "L1T", Prim_AudL1t_Parsers, 1},
    /* 071 */ {"TRCUI_INTER", "TRCUI", "TRCUI", nullptr, 1},
    /* 072 */ {"TRCIF_TRCTM_INTER", "TRCIF", "TRCTM", Prim_TrcifTrctm_Parsers, 1},
    /* 073 */ {"TRCTM_TRCIF_INTER", "TRCTM", "TRCIF", Prim_TrctmTrcif_Parsers, 1},
    /* 074 */ {"TRCIF_TRCIF_INTER", "TRCIF", "TRCIF", Prim_TrcifTrcif_Parsers, 1},
    /* 075 */ {"MMI_TPI_INTER", "MMI", "TPI", Prim_MmiTpi_Parsers, 1},
    /* 076 */ {"MN_MM_INTER", "MN", "MM", Prim_MnMm_Parsers, 1},
    /* 077 */ {"IP_AUD_INTER", "IP", "AUD", Prim_IpAud_Parsers, 1},
    /* 078 */ {"OBS:SPI_ATOD_INTER", "SPI", "ATOD", nullptr, 1},
    /* 079 */ {"IL2R_ATC_INTER", "IL2R", "ATC", Prim_Il2rAtc_Parsers, 1},
    /* 080 */ {"MM_CM_INTER", "MM", "CM", Prim_MmCm_Parsers, 1},
    /* 081 */ {"ATC_(MMI)CC_INTER", "ATC", "CC", Prim_AtcCc_Parsers, 1},
    /* 082 */ {"(MMI)CC_ATC_INTER", "CC", "ATC", Prim_CcAtc_Parsers, 1},
    /* 083 */ {"IL2R_(MMI)CC_INTER", "IL2R", "CC", Prim_Il2rCc_Parsers, 1},
    /* 084 */ {"(MMI)CC_IL2R_INTER", "CC", "IL2R", Prim_CcIl2r_Parsers, 1},
    /* 085 */ {"ANY_IL2R_INTER", "ANY", "IL2R", Prim_AnyIl2r_Parsers, 1},
    /* 086 */ {"IL2R_ANY_INTER", "IL2R", "ANY", Prim_Il2rAny_Parsers, 1},
    /* 087 */ {"IL2R_IRLP_INTER", "IL2R", "IRLP", Prim_Il2rIrlp_Parsers, 1},
    /* 088 */ {"TM_CM_INTER", "TM", "CM", Prim_TmCm_Parsers, 1},
    /* 089 */ {"IRLP_IL2R_INTER", "IRLP", "IL2R", Prim_IrlpIl2r_Parsers, 1},
    /* 090 */ {"IL2R_DCMP_INTER", "IL2R", "DCMP", Prim_Il2rDcmp_Parsers, 1},
    /* 091 */ {"DCMP_IL2R_INTER", "DCMP", "IL2R", Prim_DcmpIl2r_Parsers, 1},
    /* 092 */ {"L1_IRLP_INTER", "L1", "IRLP", Prim_L1Irlp_Parsers, 1},
    /* 093 */ {"IRLP_L1_INTER", "IRLP", "L1", Prim_IrlpL1_Parsers, 1},
    /* 094 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 095 */ {"ATC_IL2R_INTER", "ATC", "IL2R", Prim_AtcIl2r_Parsers, 1},
    /* 096 */ {"MN_CC_IC_INTER", "MN", "CC_IC", Prim_MnCc_IC_Parsers, 1},
    /* 097 */ {"MN_CC_RS_INTER", "MN", "CC_RS", Prim_MnCc_RS_Parsers, 1},
    /* 098 */ {"DAV_MMI_INTER", "DAV", "MMI", Prim_DavMmi_Parsers, 1},
    /* 099 */ {"DTMF_DAV_INTER", "DTMF", "DAV", Prim_DtmfDav_Parsers, 1},
    /* 100 */ {"MN_SS_INTER", "MN", "SS", Prim_MnSs_Parsers, 1},
    /* 101 */ {"DAV_DTMF_INTER", "DAV", "DTMF", Prim_DavDtmf_Parsers, 1},
    /* 102 */ {"DAV_DLOG_INTER", "DAV", "DLOG", Prim_DavLog_Parsers, 1},
    /* 103 */ {"MMI_DLOG_INTER", "MMI", "DLOG", Prim_MmiLog_Parsers, 1},
    /* 104 */ {"MN_SMS_INTER", "MN", "SMS", Prim_MnSms_Parsers, 1},
    /* 105 */ {"IRLP_DLOG_INTER", "IRLP", "DLOG", Prim_IrlpLog_Parsers, 1},
    /* 106 */ {"IL2R_DLOG_INTER", "IL2R", "DLOG", Prim_Il2rLog_Parsers, 1},
    /* 107 */ {"DCMP_DLOG_INTER", "DCMP", "DLOG", Prim_DcmpLog_Parsers, 1},
    /* 108 */ {"MMI_DAV_INTER", "MMI", "DAV", Prim_MmiDav_Parsers, 1},
    /* 109 */ {"DTMF_DLOG_INTER", "DTMF", "DLOG", Prim_DtmfDlog_Parsers, 1},
    /* 110 */ {"OBS:MMI_UART_INTER", "MMI", "UART", nullptr, 1},
    /* 111 */ {"OBS:UART_MMI_INTER", "UART", "MMI", nullptr, 1},
    /* 112 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 113 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 114 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 115 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 116 */ {"HSC_BASE_INTER", "HSC", "", Prim_Hsc_Base_Parsers, 1},
    /* 117 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 118 */ {"HSC_DOBJ_INTER", "HSC", "DOBJ", Prim_Hsc_dobj_Parsers, 1},
    /* 119 */ {"HSC_CNF_DOBJ_INTER", "HSC", "CNF_DOBJ", Prim_Hsc_cnf_Parsers, 1},
    /* 120 */ {"CKM_INTER", "CKM", "WORLD", Prim_Ckm_Parsers, 1},
    /* 121 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 122 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 123 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 124 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 125 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 126 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 127 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 128 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 129 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 130 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 131 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 132 */ {"MTST_INTER", "MTST", "", Prim_Mtst_Parsers, 1},
    /* 133 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 134 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 135 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 136 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 137 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 138 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 139 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 140 */ {"WORLD_BIC_INTER", "WORLD", "BIC", Prim_WorldBic_Parsers, 1},
    /* 141 */ {"BIC_WORLD_INTER", "BIC", "WORLD", Prim_BicWorld_Parsers, 1},
    /* 142 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 143 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 144 */ {"MMI_INTER", "MMI", "", Prim_MmiCm_Parsers, 1},
    /* 145 */ {"MMI_0705_INTER", "MMI", "", Prim_Mmisms_Parsers, 1},
    /* 146 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 147 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 148 */ {"HSC_AUD_INTER", "HSC", "AUD", Prim_HscAud_Parsers, 1},
    /* 149 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 150 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 151 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 152 */ {"SIM_INTER", "SIM-SEEM-CKM", "SEEM-SIM", Prim_Sim_Parsers, 1},
    /* 153 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 154 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 155 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 156 */ {"LOGGER_INTER", "LOGGER", "", Prim_Logger_Parsers, 1},
    /* 157 */ {"TPI_TRCTM_INTER", "TPI", "TRCTM", Prim_TpiTrctm_Parsers, 1},
    /* 158 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 159 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 160 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 161 */ {"SBM_MM_INTER", "SBM", "MM", Prim_Sbm_SbmMmParsers, 1},
    /* 162 */ {"MM_SBM_INTER", "MM", "SBM", Prim_Sbm_MmParsers, 1},
    /* 163 */ {"SBM_ATC_INTER", "SBM", "ATC", Prim_Sbm_SbmAtcParsers, 1},
    /* 164 */ {"ATC_SBM_INTER", "ATC", "SBM", Prim_Sbm_AtcParsers, 1},
    /* 165 */ {"RR_SBM_INTER", "RR", "SBM", Prim_Sbm_RrParsers, 1},
    /* 166 */ {"NOT_USED_INTER", "UNKNOWN", "UNUSED", nullptr, 1},
    /* 167 */ {"IP_ZNTH_INTER", "IP", "", Prim_IpZnth_Parsers, 1},
    /* 168 */ {"IP_INTER", "IP", "", Prim_Ip_Parsers, 1},
    /* 169 */ {"DEBUG_INTER", "ANY", "DEBUG", Prim_AnyDebug_Parsers, 1},
    /* 170 */ {"TPI_DPL_INTER", "TPI", "DPL", Prim_TpiDpl_Parsers, 1},
    /* 171 */ {"DPL_TPI_INTER", "DPL", "TPI", Prim_DplTpi_Parsers, 1},
    /* 172 */ {"DPL_DLOG_INTER", "DPL", "DLOG", Prim_DplDlog_Parsers, 1},
    /* 173 */ {"DLOG_DPL_INTER", "DLOG", "DPL", nullptr, 1},
    /* 174 */ {"DPL_IP_INTER", "DPL", "IP", Prim_DplIp_Parsers, 1},
    /* 175 */ {"RR_INTER", "UNKNOWN", "UNUSED", Prim_Rr_Parsers, 1},
    /* 176 */ {"MM_INTER", "UNKNOWN", "UNUSED", Prim_Mm_Parsers, 1},
    /* 177 */ {"", "", "", nullptr, 0},
};

namespace {

// Rows before the end row of a table. Names never change at run time (only enable flags do),
// so the counts are taken once and reused for every record.
int count_rows(const PARSER_PRIM_T* prims) {
    int n = 0;
    if (prims != nullptr) {
        while (prims[n].name[0] != '\0') ++n;
    }
    return n;
}

const std::array<int, INTERFACE_COUNT>& prim_counts() {
    static const std::array<int, INTERFACE_COUNT> counts = [] {
        std::array<int, INTERFACE_COUNT> c{};
        for (int i = 0; i < INTERFACE_COUNT; ++i) c[i] = count_rows(Interface_Parse_Array[i].prims);
        return c;
    }();
    return counts;
}

}  // namespace

int prim_count(int interface_id) {
    if (interface_id < 0 || interface_id >= INTERFACE_COUNT) return 0;
    return prim_counts()[static_cast<size_t>(interface_id)];
}

void parse_msg_list_prims() {
    FILE* out = stdout;
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        if (row.prims == nullptr) continue;
        std::fprintf(out, "/*\n * Prims for interface %03d(%s)\n */\n", i, row.name);
        std::fprintf(out, "PARSER_PRIM_T PrimIf%03d[] ={\n", i);
        const int n = prim_count(i);
        for (int j = 0; j < n; ++j) std::fprintf(out, "/* %03d */\"%s\",\n", j, row.prims[j].name);
        std::fputs("};\n\n", out);
    }
    std::fputs("/*\n * All interfaces\n */\n", out);
    std::fputs("PARSER_IF_T interfaces[] = {\n", out);
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        std::fprintf(out, "/* %03d */{\"%s\",", i, row.name);
        if (row.prims != nullptr) {
            std::fprintf(out, "PrimIf%03d,%d},\n", i, prim_count(i));
        } else {
            std::fputs("NULL,0},\n", out);
        }
    }
    std::fputs("};\n\n", out);
    std::fflush(out);
}
