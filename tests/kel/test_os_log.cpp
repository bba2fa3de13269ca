// Operating-system log primitives (error log, core dump, failure information, phone information, text) and
// timer expiries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

// Interface numbers are looked up by name from the catalogue when the file is loaded, so every
// case below follows the catalogue's numbering instead of fixed numbers.
const uint8_t OS_TIMER_EXPIRE = interface_id("OS_TIMER_EXPIRE_INTER");
const uint8_t OS_DLOG = interface_id("OS_DLOG_INTER");

// Each DecoderCase gives a case name, an interface, a primitive id, the record body as hex octets
// and the exact text the decoder must print.
class OsLogPrimitives : public testing::TestWithParam<DecoderCase> {};

TEST_P(OsLogPrimitives, PrintFields) {
    expect_decoder_case(GetParam());
}

// Builds the three lines that primitive 0 prints. sub and err are passed as the two upper-case hex
// digits exactly as they appear in the output, so 0x0B must be written "0B", not "b".
std::string log_error(const char* sub, const char* err, const char* description) {
    return std::string("    subsystem_id = 0x") + sub + "\n    error_id = 0x" + err + "\n    description = " + description +
           "\n";
}

// Core dump: fatal error 17 of subsystem 5 in task 3; two task slots (the first unused), one pool, one queue.
const std::string CORE_DUMP_HEAD = "05 11 03 02 01 01 00 00 ";
// Each task slot is 20 bytes: an 8-byte name, then state, scheduled count and free stack as
// little-endian 32-bit words. This slot's name starts with a zero byte, so the CoreDump case
// prints nothing for it and lists only slot 01. The head before it gives subsystem 5, error 0x11 =
// 17, task 3, then 2 tasks, 1 pool, 1 queue and two padding bytes.
const std::string UNUSED_TASK = "00 41 42 43 00 00 00 00  01 00 00 00  05 00 00 00 06 00 00 00 ";
// State 3 prints as "Mailbox Suspend". E8 03 gives scheduled 1000 and 00 01 gives free stack 256,
// both little-endian. The name is printed right-aligned in eight columns.
const std::string L1_TASK = "4C 31 54 41 53 4B 00 00  03 00 00 00  E8 03 00 00 00 01 00 00 ";
// Pool and queue slots are 16 bytes each: an 8-byte name and two little-endian words. Here that is
// available 0x0C = 12 and allocated 3.
const std::string POOL = "50 4F 4F 4C 4E 41 4D 45  0C 00 00 00 03 00 00 00 ";
// The short name "RRQ" is right-aligned to eight columns in the output, which gives "     RRQ".
const std::string QUEUE = "52 52 51 00 00 00 00 00  05 00 00 00 02 00 00 00 ";

// Phone information: factory id, tracking, EEPROM version, three version texts, logger mask (and boot version).
std::string phone_info(const std::string& callp_field) {
    // The layout is a 6-byte factory id, 128 tracking bytes, an 8-byte EEPROM version, the
    // caller's callp field, a 40-byte dsp field, a 42-byte fpga field, then the little-endian
    // logger mask 0xABCD. A boot version, when present, is appended after the mask.
    return "01 02 03 04 05 06 " + repeat("11 ", 128) + "45 45 30 31 00 00 00 00 " + callp_field +
           "44 53 50 32 " + repeat("00 ", 36) + "46 50 33 " + repeat("00 ", 39) + "CD AB 00 00 ";
}
// The five text bytes plus 35 zeros make 40 bytes, the same size that PhoneInfoFullVersionField
// fills completely with 'C' to show the text stops at its field.
const std::string CALLP = "43 50 31 2E 30 " + repeat("00 ", 35);
// The expected text shared by the full-length phone-information cases. The 128 tracking bytes
// print as 256 hex digits with no separators.
const std::string PHONE_INFO_HEAD =
    "    factory_id (hex) = 010203040506\n"
    "    factory_tracking_info (hex) = " + repeat("11", 128) + "\n"
    "    eeprom_ver = EE01\n";

// These cases cover truncation as well as normal records. A one-byte error record reads the
// missing error id as 0. A core dump that claims more tasks than the record holds, or lacks the
// 4-byte error-data length, ends with the BAD MSG line, while an error-data length larger than the
// record prints only the bytes present. A 3-byte failure record fills parameter1 little-endian
// from the single FF. Only nonzero fail counters get named lines. Primitive 2 prints nothing, and
// every timer prints only its first byte.
INSTANTIATE_TEST_SUITE_P(
    Kel, OsLogPrimitives,
    testing::Values(
        DecoderCase{"LogError", OS_DLOG, 0, "01 03", log_error("01", "03", "ATC_INVALID_MMI_PRIM")},
        DecoderCase{"LogErrorSubsystemWithoutRows", OS_DLOG, 0, "0B 00", log_error("0B", "00", "Unknown")},
        DecoderCase{"LogErrorErrorWithoutRow", OS_DLOG, 0, "07 03", log_error("07", "03", "Unknown")},
        DecoderCase{"LogErrorFirstOfTwinRows12", OS_DLOG, 0, "02 0C", log_error("02", "0C", "DMS_Get_Structure_Error")},
        DecoderCase{"LogErrorFirstOfTwinRows13", OS_DLOG, 0, "02 0D", log_error("02", "0D", "DMS_Integrity_Check_Failed")},
        DecoderCase{"LogErrorTrailingBlankKept", OS_DLOG, 0, "14 07", log_error("14", "07", "UART_BAD_IL2R_CONFIRM ")},
        DecoderCase{"LogErrorPlainText", OS_DLOG, 0, "16 51", log_error("16", "51", "No handsets available")},
        DecoderCase{"LogErrorHighErrorId", OS_DLOG, 0, "08 81", log_error("08", "81", "L1I_INVALID_DSP_OPCODE")},
        DecoderCase{"LogErrorLastRow", OS_DLOG, 0, "1B 01", log_error("1B", "01", "WDOG_UNKNOWN_REBOOT")},
        DecoderCase{"LogErrorShortRecord", OS_DLOG, 0, "05", log_error("05", "00", "OS_UNEXPECTED_ERR")},
        DecoderCase{"CoreDump", OS_DLOG, 1, CORE_DUMP_HEAD + UNUSED_TASK + L1_TASK + POOL + QUEUE + "03 00 00 00 AA BB CC",
                 "    FATAL ERROR 17 in subsystem 5 while executing task 3\n"
                 "    OS CORE DUMP - TASKS: \n"
                 "    \t01(  L1TASK:Mailbox Suspend  ) Scheduled:       1000 Freestack:  256\n"
                 "    OS CORE DUMP - MEMORY POOLS:\n"
                 "    \t00(POOLNAME) Available:      12 Allocated:       3\n"
                 "    OS CORE DUMP - QUEUES:\n"
                 "    \t00(     RRQ) Available:     5 Messages:     2\n"
                 "    ERROR DATA: AABBCC\n"},
        DecoderCase{"CoreDumpUnknownStateAndLongName", OS_DLOG, 1,
                 "01 02 00 01 00 00 00 00  41 42 43 44 45 46 47 48  63 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00",
                 "    FATAL ERROR 2 in subsystem 1 while executing task 0\n"
                 "    OS CORE DUMP - TASKS: \n"
                 "    \t00(ABCDEFGH:UNKNOWN          ) Scheduled:          0 Freestack:    0\n"
                 "    OS CORE DUMP - MEMORY POOLS:\n"
                 "    OS CORE DUMP - QUEUES:\n"
                 "    ERROR DATA: \n"},
        // Three tasks claimed, one and a half present.
        DecoderCase{"CoreDumpTaskCountBeyondRecord", OS_DLOG, 1,
                 "05 11 03 03 00 00 00 00 " + L1_TASK + "4C 31 54 41 53 4B 00 00 03 00",
                 "    FATAL ERROR 17 in subsystem 5 while executing task 3\n"
                 "    OS CORE DUMP - TASKS: \n"
                 "    \t00(  L1TASK:Mailbox Suspend  ) Scheduled:       1000 Freestack:  256\n"
                 "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"},
        DecoderCase{"CoreDumpErrorDataLengthBeyondRecord", OS_DLOG, 1, "05 11 03 00 00 00 00 00  0A 00 00 00 AA BB",
                 "    FATAL ERROR 17 in subsystem 5 while executing task 3\n"
                 "    OS CORE DUMP - TASKS: \n"
                 "    OS CORE DUMP - MEMORY POOLS:\n"
                 "    OS CORE DUMP - QUEUES:\n"
                 "    ERROR DATA: AABB\n"},
        DecoderCase{"CoreDumpWithoutErrorDataHeader", OS_DLOG, 1, "05 11 03 00 00 00 00 00  0A 00",
                 "    FATAL ERROR 17 in subsystem 5 while executing task 3\n"
                 "    OS CORE DUMP - TASKS: \n"
                 "    OS CORE DUMP - MEMORY POOLS:\n"
                 "    OS CORE DUMP - QUEUES:\n"
                 "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"},
        DecoderCase{"FailInfo", OS_DLOG, 3,
                 "1A 02 78 56 34 12 EF BE AD DE  01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 "
                 "18 19 1A  01 00 00 00 00 00 00 00 00 02 00 00 00 00 00 07 " + repeat("00 ", 13) + "FF",
                 "    subsystem_id = 0x1A\n"
                 "    error_id = 0x02\n"
                 "    parameter1 = 0x12345678\n"
                 "    parameter2 = 0xDEADBEEF\n"
                 "    generic_info = 0x0102030405060708090A0B0C0D0E0F101112131415161718191A\n"
                 "    fail_counters = 0x01" + repeat("00", 8) + "02" + repeat("00", 5) + "07" + repeat("00", 13) + "FF\n"
                 "       CP_EEP_BKG_FATAL_ERR_CNTR = 1\n"
                 "     CP_MMICM_BKG_FATAL_ERR_CNTR = 2\n"
                 "        DSP_MDM_GENERIC_ERR_CNTR = 7\n"
                 "                    SIM_ERR_CNTR = 255\n"},
        DecoderCase{"FailInfoNoCounters", OS_DLOG, 3, "05 01 00 00 00 00 00 00 00 80 " + repeat("00 ", 56),
                 "    subsystem_id = 0x05\n"
                 "    error_id = 0x01\n"
                 "    parameter1 = 0x00000000\n"
                 "    parameter2 = 0x80000000\n"
                 "    generic_info = 0x" + repeat("00", 26) + "\n"
                 "    fail_counters = 0x" + repeat("00", 30) + "\n"},
        DecoderCase{"FailInfoShortRecord", OS_DLOG, 3, "05 01 FF",
                 "    subsystem_id = 0x05\n"
                 "    error_id = 0x01\n"
                 "    parameter1 = 0x000000FF\n"
                 "    parameter2 = 0x00000000\n"
                 "    generic_info = 0x\n"
                 "    fail_counters = 0x\n"},
        DecoderCase{"PhoneInfoWithBootVersion", OS_DLOG, 4, phone_info(CALLP) + "42 54 34 00",
                 PHONE_INFO_HEAD +
                     "    callp_ver = CP1.0\n"
                     "    dsp_ver = DSP2\n"
                     "    fpga_ver = FP3\n"
                     "    boot_ver = BT4\n"
                     "    logger mask = 0x0000abcd\n"},
        DecoderCase{"PhoneInfoEndingAtBootVersion", OS_DLOG, 4, phone_info(CALLP),
                 PHONE_INFO_HEAD +
                     "    callp_ver = CP1.0\n"
                     "    dsp_ver = DSP2\n"
                     "    fpga_ver = FP3\n"
                     "    logger mask = 0x0000abcd\n"},
        // A version text that fills its field does not run into the next one.
        DecoderCase{"PhoneInfoFullVersionField", OS_DLOG, 4, phone_info(repeat("43 ", 40)),
                 PHONE_INFO_HEAD + "    callp_ver = " + repeat("C", 40) + "\n"
                     "    dsp_ver = DSP2\n"
                     "    fpga_ver = FP3\n"
                     "    logger mask = 0x0000abcd\n"},
        DecoderCase{"PhoneInfoShortRecord", OS_DLOG, 4, "01 02 03 04 05 06 11 22 33 44",
                 "    factory_id (hex) = 010203040506\n"
                 "    factory_tracking_info (hex) = 11223344\n"
                 "    eeprom_ver = \n"
                 "    callp_ver = \n"
                 "    dsp_ver = \n"
                 "    fpga_ver = \n"
                 "    logger mask = 0x00000000\n"},
        DecoderCase{"DlogInfo", OS_DLOG, 5, "48 65 6C 6C 6F 00 58", "    DLOG INFO = Hello\n"},
        DecoderCase{"DlogInfoUnterminated", OS_DLOG, 5, "48 69", "    DLOG INFO = Hi\n"},
        DecoderCase{"StackDumpHasNoDecoder", OS_DLOG, 2, "01", ""},
        DecoderCase{"TimerExpiryFirstTimer", OS_TIMER_EXPIRE, 0, "5A", "    \trace_flag = 0x5A\n"},
        DecoderCase{"TimerExpiryDlService", OS_TIMER_EXPIRE, 11, "01 FF", "    \trace_flag = 0x01\n"},
        DecoderCase{"TimerExpiryLastTimer", OS_TIMER_EXPIRE, 68, "00", "    \trace_flag = 0x00\n"}),
    [](const testing::TestParamInfo<DecoderCase>& i) { return std::string(i.param.name); });

// Checks that all 69 timer-expiry primitives share one decoder and that this decoder is not null,
// so the three timer cases above stand for the whole table.
TEST(OsTimerExpiry, EveryTimerHasTheExpiryDecoder) {
    // Interface_Parse_Array is indexed by interface id, and its prims table is indexed by
    // primitive id.
    const PARSER_PRIM_T* timers = Interface_Parse_Array[OS_TIMER_EXPIRE].prims;
    // The count is asserted first so that the loop never indexes past a shorter table.
    ASSERT_EQ(prim_count(OS_TIMER_EXPIRE), 69);
    for (int i = 0; i < 69; ++i) EXPECT_EQ(timers[i].parser, timers[0].parser) << timers[i].name;
    EXPECT_NE(timers[0].parser, nullptr);
}

// Of the six log primitives, only index 2 has no parser. This matches the StackDumpHasNoDecoder
// case, which expects empty output.
TEST(OsLogCatalogue, EveryPrimitiveButTheStackDumpHasADecoder) {
    const PARSER_PRIM_T* rows = Interface_Parse_Array[OS_DLOG].prims;
    ASSERT_EQ(prim_count(OS_DLOG), 6);
    // The comparison is true exactly when a parser is present at every index except 2. The row
    // name is streamed so that a failure shows which primitive broke the rule.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[i].parser != nullptr, i != 2) << rows[i].name;
}

namespace error_texts {

// The id is declared again inside error_texts, so unqualified uses in this namespace refer to this
// copy rather than the outer one.
const uint8_t OS_DLOG = interface_id("OS_DLOG_INTER");
const uint8_t IRLP_IL2R = interface_id("IRLP_IL2R_INTER");
const uint8_t L1_IRLP = interface_id("L1_IRLP_INTER");
const uint8_t IRLP_L1 = interface_id("IRLP_L1_INTER");
const uint8_t IRLP_DLOG = interface_id("IRLP_DLOG_INTER");
const uint8_t IL2R_DLOG = interface_id("IL2R_DLOG_INTER");
const uint8_t DCMP_DLOG = interface_id("DCMP_DLOG_INTER");

// The fixture for the second group of cases, which is checked through the harness's tail-case
// helper instead of expect_decoder_case.
class OsLogErrorTexts : public testing::TestWithParam<DecoderTailCase> {};

TEST_P(OsLogErrorTexts, PrintFields) { expect_decoder_tail_case(GetParam()); }

// ---- error descriptions ------------------------------------------------------------------------------------------

std::string log_error(const char* sub, const char* err, const char* description) {
    // Produces the same three lines as the outer log_error. Calls inside error_texts resolve to
    // this definition.
    return std::string("    subsystem_id = 0x") + sub + "\n    error_id = 0x" + err + "\n    description = " + description +
           "\n";
}

// These cases probe the edges of each subsystem's description table: last rows, rows inside gaps,
// ids below the first row, and subsystems 0, 0x0C and 0x1C. All of the edge cases resolve to
// "Unknown" rather than a neighbouring row.
INSTANTIATE_TEST_SUITE_P(
    ErrorDescriptions, OsLogErrorTexts,
    testing::Values(
        DecoderTailCase{"Irlp54IsATransmitEvent", OS_DLOG, 0, "03 36", log_error("03", "36", "IRLP_TX_U_DISC_CMD_TO_L1")},
        DecoderTailCase{"IrlpLast", OS_DLOG, 0, "03 48", log_error("03", "48", "L1_IRLP_INVALID_EVENT")},
        DecoderTailCase{"IrlpBelowFirst", OS_DLOG, 0, "03 13", log_error("03", "13", "Unknown")},
        DecoderTailCase{"EepromGap", OS_DLOG, 0, "02 03", log_error("02", "03", "Unknown")},
        DecoderTailCase{"DmsLast", OS_DLOG, 0, "02 33", log_error("02", "33", "DMS_Incorrect_BlockStatus")},
        DecoderTailCase{"DspLast", OS_DLOG, 0, "04 83", log_error("04", "83", "ISM_VOCODER_RX_OVERRUN_CP")},
        DecoderTailCase{"DspGap", OS_DLOG, 0, "04 62", log_error("04", "62", "Unknown")},
        DecoderTailCase{"OsLast", OS_DLOG, 0, "05 1C", log_error("05", "1C", "OS_CKM_INIT_SIM")},
        DecoderTailCase{"Il2rLast", OS_DLOG, 0, "06 12", log_error("06", "12", "IL2R_INVALID_QID")},
        DecoderTailCase{"L1Last", OS_DLOG, 0, "07 2E", log_error("07", "2E", "L1_INVALID_IRLP_PRIMITIVE")},
        DecoderTailCase{"RrAfterGap", OS_DLOG, 0, "0A 2F", log_error("0A", "2F", "RR_MATRIX_MULT_ERROR")},
        DecoderTailCase{"MmLast", OS_DLOG, 0, "0D 0D", log_error("0D", "0D", "MM_UNEXPECTED_IDLE_STATE")},
        DecoderTailCase{"PlainTextSecond", OS_DLOG, 0, "16 52", log_error("16", "52", "Bad EEPROM tier information")},
        DecoderTailCase{"OnewireLast", OS_DLOG, 0, "1A 0F", log_error("1A", "0F", "ONEWIRE_INVALID_STATE_ERR")},
        DecoderTailCase{"SubsystemZero", OS_DLOG, 0, "00 00", log_error("00", "00", "Unknown")},
        DecoderTailCase{"SubsystemTwelve", OS_DLOG, 0, "0C 00", log_error("0C", "00", "Unknown")},
        DecoderTailCase{"BeyondLastSubsystem", OS_DLOG, 0, "1C 00", log_error("1C", "00", "Unknown")}),
    tail_case_name);

// ---- core dump task states and pool names ------------------------------------------------------------------------

// Fatal error 2 of subsystem 1 in task 0; one task "TASK" in the given state, scheduled 1, free stack 2.
std::string one_task_dump(const std::string& state) {
    // The header gives 1 task, 0 pools and 0 queues. The state byte becomes the low byte of the
    // 4-byte state word. The slot's scheduled and free-stack words are 1 and 2, and the last word
    // is an error-data length of 0.
    return "01 02 00 01 00 00 00 00  54 41 53 4B 00 00 00 00 " + state + " 00 00 00  01 00 00 00 02 00 00 00  00 00 00 00";
}
// The state column is padded to 17 characters. "Semaphone suspend" is exactly 17, so it fills the
// column with no padding.
std::string one_task_lines(const std::string& state_column) {
    return "    FATAL ERROR 2 in subsystem 1 while executing task 0\n"
           "    OS CORE DUMP - TASKS: \n"
           "    \t00(    TASK:" + state_column + ") Scheduled:          1 Freestack:    2\n"
           "    OS CORE DUMP - MEMORY POOLS:\n"
           "    OS CORE DUMP - QUEUES:\n"
           "    ERROR DATA: \n";
}

// States run from 0x00 to 0x0C, and 0x0D prints UNKNOWN. In the last case, the header 09 08 07 00
// 01 01 means subsystem 9, error 8, task 7, no tasks, one pool and one queue. Pool available 40 42
// 0F is 1000000, and the queue's 39 30 and FF FF are 12345 and 65535.
INSTANTIATE_TEST_SUITE_P(
    CoreDump, OsLogErrorTexts,
    testing::Values(
        DecoderTailCase{"StateReady", OS_DLOG, 1, one_task_dump("00"), one_task_lines("Ready            ")},
        DecoderTailCase{"StateSemaphoneFillsColumn", OS_DLOG, 1, one_task_dump("06"), one_task_lines("Semaphone suspend")},
        DecoderTailCase{"StateTerminated", OS_DLOG, 1, one_task_dump("0C"), one_task_lines("Terminated       ")},
        DecoderTailCase{"StateBeyondTable", OS_DLOG, 1, one_task_dump("0D"), one_task_lines("UNKNOWN          ")},
        // Pools and queues are shown whatever their names hold; only empty task slots are left out.
        DecoderTailCase{"PoolAndQueueWithEmptyNames", OS_DLOG, 1,
             "09 08 07 00 01 01 00 00  00 00 00 00 00 00 00 00 40 42 0F 00 01 00 00 00 "
             "00 00 00 00 00 00 00 00 39 30 00 00 FF FF 00 00  02 00 00 00 01 02",
             "    FATAL ERROR 8 in subsystem 9 while executing task 7\n"
             "    OS CORE DUMP - TASKS: \n"
             "    OS CORE DUMP - MEMORY POOLS:\n"
             "    \t00(        ) Available: 1000000 Allocated:       1\n"
             "    OS CORE DUMP - QUEUES:\n"
             "    \t00(        ) Available: 12345 Messages: 65535\n"
             "    ERROR DATA: 0102\n"}),
    tail_case_name);

}  // namespace error_texts

}  // namespace
