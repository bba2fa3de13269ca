// OS_DLOG_INTER (47): operating-system -> diagnostic-log primitives.
#include <iterator>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Error descriptions by (subsystem, error); the first matching row wins, the row without text ends the table.
struct OslogError {
    // Subsystem number, matched against body byte 0 of a log-error primitive.
    uint8_t subsystem_id;
    // Error number within that subsystem, matched against body byte 1.
    uint8_t error_id;
    // Text that gets printed. It is null only in the closing row, and that null is what stops the
    // search.
    const char* description;
};

// Lookup is a linear scan from the top, so new rows must go before the closing {0, 0, nullptr}
// row. Error numbers are not contiguous: subsystem 3, for example, begins at 20, so the pair (3,
// 0) has no row and prints Unknown.
static constexpr OslogError oslog_errors[] = {
    {1, 0, "ATC_INVALID_CLIENT_PRIM"},
    {1, 1, "ATC_INVALID_CC_PRIM"},
    {1, 2, "ATC_INVALID_SMS_MODE"},
    {1, 3, "ATC_INVALID_MMI_PRIM"},
    {2, 0, "EEP_NO_ERROR_OR_WRITE_ERROR"},
    {2, 1, "EEP_MEMORY_ERROR_OR_GET_CHECKSUM_ERROR"},
    {2, 2, "EEP_TIMED_OUT_OR_WRITE_CHECKSUM_ERROR"},
    {2, 5, "EEP_UNEXPECTED_PID"},
    {2, 6, "DMS_NO_ERROR"},
    {2, 7, "DMS_Cannot_Obtain_Cell_Count"},
    {2, 8, "DMS_Invalid_Arguments_Error"},
    {2, 9, "DMS_Write_DataBlock_Status_Error"},
    {2, 10, "DMS_Read_DataBlock_Status_Error"},
    {2, 11, "DMS_No_Free_DataBlocks_Error"},
    {2, 12, "DMS_Get_Structure_Error"},
    {2, 13, "DMS_Integrity_Check_Failed"},
    {2, 12, "DMS_Out_of_Memory_Error"},
    {2, 13, "DMS_Reading_DataBlock_Error"},
    {2, 14, "DMS_Writing_DataBlock_Error"},
    {2, 15, "DMS_Make_DataBlock_Valid_Error"},
    {2, 16, "DMS_Unable_to_Cleanup_Error"},
    {2, 17, "DMS_Unable_to_Format_Device_Error"},
    {2, 18, "DMS_Read_Sector_Header_Error"},
    {2, 19, "DMS_Status_Error_After_Data_Written"},
    {2, 20, "DMS_No_Sector_Is_Dirty_Error"},
    {2, 21, "DMS_Cannot_Obtain_Cell_Status"},
    {2, 22, "DMS_Uneven_Cell_Size"},
    {2, 23, "DMS_Cell_Size_Too_Large"},
    {2, 24, "DMS_Could_Not_Get_Sector_Count"},
    {2, 25, "DMS_Total_Cell_Size_Too_Large"},
    {2, 26, "DMS_Could_Not_Write_Cell_Status"},
    {2, 27, "DMS_Could_Not_Read_Cell_Status"},
    {2, 28, "DMS_Cell_Corrupt"},
    {2, 29, "DMS_Write_Sector_Header_Error"},
    {2, 30, "DMS_Device_Invalid_Address"},
    {2, 31, "DMS_Device_Invalid_Byte_Count"},
    {2, 32, "DMS_Device_Memory_Map_Error"},
    {2, 33, "DMS_Device_Unknown_Write_Mode"},
    {2, 34, "DMS_Device_Not_Busy"},
    {2, 35, "DMS_Device_Invalid_Device_Map"},
    {2, 36, "DMS_Device_Erase_In_Progress"},
    {2, 37, "DMS_Device_Write_Failed"},
    {2, 38, "DMS_Device_Confused"},
    {2, 39, "DMS_Device_Invalid_Data"},
    {2, 40, "DMS_DataBlock_Node_Not_Found"},
    {2, 41, "DMS_DataBlock_Invalid_Cleanup"},
    {2, 42, "DMS_DataBlock_Corrupt_Free_Chain"},
    {2, 43, "DMS_No_Entry_Table_Error"},
    {2, 44, "DMS_Invalid_BlockNumber_Or_BlockAddress"},
    {2, 45, "DMS_Incorrect_Number_Blocks"},
    {2, 46, "DMS_Invalid_Number_Of_Blocks"},
    {2, 47, "DMS_Invalid_Number_Of_Cells"},
    {2, 48, "DMS_Sector_Not_Formated"},
    {2, 49, "DMS_Incorrect_SectorSize"},
    {2, 50, "DMS_Incorrect_CellStatus"},
    {2, 51, "DMS_Incorrect_BlockStatus"},
    {3, 20, "IRLP_WARNING_EVENT"},
    {3, 21, "IRLP_INVALID_INTERFACE_ID"},
    {3, 22, "IRLP_INVALID_QUEUE_EVENT_FLAG"},
    {3, 23, "IRLP_INVALID_L1_PRIM_ID"},
    {3, 24, "IRLP_INVALID_IL2R_PRIM_ID"},
    {3, 25, "IRLP_INVALID_HCS"},
    {3, 26, "IRLP_INVALID_FCS"},
    {3, 27, "IRLP_INVALID_U_FRAME_MODIFIER"},
    {3, 28, "IRLP_INVALID_INCODED_S_FRAME"},
    {3, 29, "IRLP_INVALID_FRAME_TYPE"},
    {3, 30, "IRLP_INVALID_FRAME_CR_PF"},
    {3, 31, "IRLP_INVALID_RX_NR"},
    {3, 32, "IRLP_INVALID_RX_NS"},
    {3, 33, "IRLP_INVALID_RX_ABN"},
    {3, 34, "IRLP_INVALID_ABN"},
    {3, 35, "IRLP_INVALID_ABN_LENGTH"},
    {3, 36, "IRLP_INVALID_EVENT_IN_DETACH_STATE"},
    {3, 37, "IRLP_INVALID_EVENT_IN_ATTACH_PEND_STATE"},
    {3, 38, "IRLP_INVALID_EVENT_IN_ATTACH_STATE"},
    {3, 39, "IRLP_INVALID_EVENT_IN_CONNECT_PEND_STATE"},
    {3, 40, "IRLP_INVALID_EVENT_IN_DATA_RX_TX_STATE"},
    {3, 41, "IRLP_INVALID_EVENT_IN_RESET_PEND_STATE"},
    {3, 42, "IRLP_INVALID_EVENT_IN_DISCONNECT_STATE"},
    {3, 43, "IRLP_INVALID_EVENT_IN_DETACH_PEND_STATE"},
    {3, 44, "IRLP_VALID_RX_NS"},
    {3, 45, "IRLP_VALID_RX_ABN"},
    {3, 46, "IRLP_VALID_RX_NR"},
    {3, 47, "IRLP_FRAME_IS_NOT_SENT_BY_L1"},
    {3, 48, "IRLP_REPLAY_DELAY_TIMER_T2_EXPIRED"},
    {3, 49, "IRLP_RESEQUENCE_TIMER_T4_EXPIRED"},
    {3, 50, "IRLP_RETRANSMISSION_FAILED"},
    {3, 51, "IRLP_RX_FRAME_RETRANSMISSION"},
    {3, 52, "IRLP_TX_BUSY_SET_BUFFER_FULL"},
    {3, 53, "IRLP_NS_OUT_OFF_REACH"},
    {3, 54, "IRLP_TX_U_DISC_CMD_TO_L1"},
    {3, 55, "IRLP_TX_U_SABM_CMD_TO_L1"},
    {3, 56, "IRLP_TX_U_UA_RESP_TO_L1"},
    {3, 57, "IRLP_TX_U_DM_RESP_TO_L1"},
    {3, 58, "IRLP_TX_U_XID_RESP_TO_L1"},
    {3, 59, "IRLP_TX_U_XID_CMD_TO_L1"},
    {3, 60, "IRLP_TX_U_TEST_RESP_TO_L1"},
    {3, 61, "IRLP_TX_U_TEST_CMD_TO_L1"},
    {3, 62, "IRLP_TX_U_NULL_TO_L1"},
    {3, 63, "IRLP_TX_NO_U_FRAME_TO_SEND"},
    {3, 64, "IRLP_TX_S_FRAME_TO_L1"},
    {3, 65, "IRLP_TX_I_FRAME_TO_L1"},
    {3, 66, "IRLP_TX_NO_I_FRAME_TO_SEND"},
    {3, 67, "IRLP_TX_N_FRAME_TO_L1"},
    {3, 68, "IRLP_TX_NO_N_FRAME_TO_SEND"},
    {3, 69, "IRLP_REMOTE_RECEIVER_BUSY"},
    {3, 70, "IRLP_SABM_COLLISION"},
    {3, 71, "L1_IRLP_XID_COLLISION"},
    {3, 72, "L1_IRLP_INVALID_EVENT"},
    {4, 1, "HPI_TX_LEN_ERR"},
    {4, 2, "HPI_TX_BUF_FULL"},
    {4, 3, "HPI_RX_LEN_ERR"},
    {4, 4, "HPI_RX_BUF_ERR"},
    {4, 16, "HOST_RX_ERROR_CP"},
    {4, 17, "HOST_RX_INVALID_OPCODE_CP"},
    {4, 18, "HOST_TX_INSUFFICIENT_MEMORY_CP"},
    {4, 33, "MODEM_VOCODER_RX_INVALID_OPCODE_CP"},
    {4, 34, "MODEM_VOCODER_TX_INSUFFICIENT_MEMORY_CP"},
    {4, 64, "EXEC_STACK_OVERFLOW_CP"},
    {4, 65, "EXEC_STACK_UNDERFLOW_CP"},
    {4, 66, "EXEC_TASK_QUEUE_OVERFLOW_CP"},
    {4, 67, "NULL_TASK_STARTED_CP"},
    {4, 68, "LEVEL2_TASK_QUEUE_FULL_CP"},
    {4, 80, "ILLEGAL_INSTRUCTION_CP"},
    {4, 81, "ILLEGAL_INTERRUPT_CP"},
    {4, 82, "CORRUPT_REGISTER_CP"},
    {4, 96, "ISR_ADC_INVALID_MODE_CP"},
    {4, 97, "BURST_DETECTOR_OVERFLOW_CP"},
    {4, 99, "BAD_UPLINK_TEST_MODE_CP"},
    {4, 100, "BAD_STATS_RX_MODE_CP"},
    {4, 101, "CHANGE_MODE_INVALID_MODE_CP"},
    {4, 102, "INCOMPLETE_DETECT_TASK_CP"},
    {4, 103, "CONCURRENT_RX_TASKS_REQUESTED_CP"},
    {4, 112, "INVALID_FRAME_ENCODE_DATA_TYPE_CP"},
    {4, 113, "DOWNLINK_DATA_FAX_BFR_FULL_CP"},
    {4, 114, "INVALID_SUBFRAME_ENCODE_INPUT_LEN_CP"},
    {4, 115, "INVALID_SUBFRAME_DECODE_OUTPUT_LEN_CP"},
    {4, 128, "ISM_VOCODER_RX_BFR_FULL_CP"},
    {4, 129, "ISM_VOCODER_RX_INVALID_OPCODE_CP"},
    {4, 130, "ISM_VOCODER_TX_INSUFFICIENT_MEMORY_CP"},
    {4, 131, "ISM_VOCODER_RX_OVERRUN_CP"},
    {5, 0, "OS_UNEXPECTED_ERR"},
    {5, 1, "OS_INVALID_TIMER_ERR"},
    {5, 2, "OS_INVALID_QUEUE_ERR"},
    {5, 3, "OS_QUEUE_FULL_ERR"},
    {5, 4, "OS_INVALID_MBOX_ERR"},
    {5, 5, "OS_NULL_MESSAGE_ERR"},
    {5, 6, "OS_INVALID_FGROUP"},
    {5, 7, "OS_BAD_PEND_OPTION_ERR"},
    {5, 8, "OS_INVALID_PART_ERR"},
    {5, 9, "OS_NO_MEM_BLOCKS_ERR"},
    {5, 10, "OS_NO_PARTITIONS_ERR"},
    {5, 11, "OS_INVALID_BLOCK_ERR"},
    {5, 12, "OS_INVALID_TASK_ERR"},
    {5, 13, "OS_AICINSTALL_ERR"},
    {5, 14, "OS_MALLOC_ERR"},
    {5, 15, "OS_INITTIME_ERR"},
    {5, 16, "OS_FPGA_INIT_ERR"},
    {5, 17, "OS_DATA_ABORT_ERR"},
    {5, 18, "OS_UNDEF_INST_ERR"},
    {5, 19, "OS_SWI_ERR"},
    {5, 20, "OS_PREFETCH_ERR"},
    {5, 21, "OS_FIQ_ERR"},
    {5, 22, "OS_RTRAISE_ERR"},
    {5, 23, "OS_SYSEXIT_ERR"},
    {5, 24, "OS_WRONG_HW_VERSION_ERR"},
    {5, 25, "OS_UART_APP_SERVICE_DRIVER_INIT"},
    {5, 26, "OS_HPI_BOOTLOAD_DSP_INIT"},
    {5, 27, "OS_CKM_INIT_HANDSET"},
    {5, 28, "OS_CKM_INIT_SIM"},
    {6, 0, "IL2R_INVALID_EVENT"},
    {6, 1, "IL2R_INVALID_INTERFACE_ID"},
    {6, 2, "IL2R_INVALID_BREAK_TYPE"},
    {6, 3, "IL2R_INVALID_BREAK_TYPE_FOR_CTRLQ"},
    {6, 4, "IL2R_INVALID_BREAK_TYPE_FOR_TXQ"},
    {6, 5, "IL2R_IDT_PH_LINK_STABLISHMENT_FAILED"},
    {6, 6, "IL2R_IDT_PH_LINK_LOSS"},
    {6, 7, "IL2R_CLIENT_REG_REJ"},
    {6, 8, "IL2R_X_BIT_SET_EVENT"},
    {6, 9, "IL2R_X_BIT_CLEAR_EVENT"},
    {6, 10, "IL2R_INVALID_PRIM_ID"},
    {6, 11, "IL2R_INVALID_INTER_ID"},
    {6, 12, "IL2R_INVALID_ATC_PRIM_ID"},
    {6, 13, "IL2R_INVALID_CC_PRIM_ID"},
    {6, 14, "IL2R_INVALID_IRLP_PRIM_ID"},
    {6, 15, "IL2R_INVALID_DCMP_PRIM_ID"},
    {6, 16, "IL2R_INVALID_CLIENT_PRIM_ID"},
    {6, 17, "IL2R_INVALID_COMP_PRIM_ID"},
    {6, 18, "IL2R_INVALID_QID"},
    {7, 0, "L1_INVALID_INTERFACE_ID"},
    {7, 1, "L1_INVALID_FSM_PRIMITIVE"},
    {7, 2, "L1_INVALID_DL_PRIMITIVE"},
    {7, 5, "L1_INVALID_DTMF_PRIMITIVE"},
    {7, 6, "L1_INVALID_VT_PRIMITIVE"},
    {7, 7, "L1_IGNORED_FSM_PRIMITIVE"},
    {7, 8, "L1_FREQ_COMPUTATION_ERROR"},
    {7, 9, "L1_INVALID_DOPPLER_PUT"},
    {7, 12, "L1_INVALID_PROP_DELAY_PUT"},
    {7, 14, "L1_INVALID_SCALED_SV_DTOA_PUT"},
    {7, 16, "L1_INVALID_RATE_PUT"},
    {7, 20, "L1_HANDOFF_IN_PROGRESS"},
    {7, 22, "L1_INVALID_RF_CAND_INDEX"},
    {7, 23, "L1_INVALID_CAND_REQUEST"},
    {7, 25, "L1_DISABLEREQUEST_INVALID_STATE"},
    {7, 26, "L1_INTRASVHOALLOW_UNEXPECTED"},
    {7, 27, "L1_INTERSVHOALLOW_UNEXPECTED"},
    {7, 28, "L1_INTERSVHOALLOW_INVALID_STATE"},
    {7, 29, "L1_REQUESTCOMPLETE_UNEXPECTED"},
    {7, 30, "L1_DETERMINENEED_UNEXPECTED"},
    {7, 31, "L1_DETERMINENEED_INVALID_STATE"},
    {7, 32, "L1_DETERVOLNEED_UNEXPECTED"},
    {7, 33, "L1_DETERVOLNEED_INVALID_STATE"},
    {7, 34, "L1_REQBESTCAND_UNEXPECTED"},
    {7, 35, "L1_REQBESTCAND_INVALID_STATE"},
    {7, 36, "L1_ACTIVATELIST_UNEXPECTED"},
    {7, 37, "L1_ACTIVATELIST_INVALID_STATE"},
    {7, 38, "L1_DEACTIVATELIST_INVALID_STATE"},
    {7, 39, "L1_CLEARCOMPLETEHCL_UNEXPECTED"},
    {7, 40, "L1_CLEARPARTIALHCL_UNEXPECTED"},
    {7, 41, "L1_HCLENTRY_INVALID_STATE"},
    {7, 42, "L1_ENTIREHCL_INVALID_STATE"},
    {7, 43, "L1_ENTRYINVALID_UNEXPECTED"},
    {7, 44, "L1_INVALID_AUD_PRIMITIVE"},
    {7, 45, "L1_SYS_TIME_NOT_MATCHED"},
    {7, 46, "L1_INVALID_IRLP_PRIMITIVE"},
    {8, 129, "L1I_INVALID_DSP_OPCODE"},
    {8, 130, "L1I_INVALID_IDLE_FRAME"},
    {8, 131, "L1I_INVALID_DEFAULT_CASE"},
    {9, 0, "DL_UNEXPECTED_INTER_ID"},
    {9, 1, "DL_INVALID_RR_PRIM_ID"},
    {9, 2, "DL_INVALID_L1_PRIM_ID"},
    {9, 3, "DL_INVALID_OS_PRIM_ID"},
    {9, 4, "DL_CLIENT3_DATA_NOT_SENT_FROM_L1"},
    {9, 5, "DL_INVALID_TPI_PRIM_ID"},
    {9, 6, "DL_CLIENT_SDU_SIZE_OUT_OF_BOUNDS"},
    {9, 7, "DL_CLIENT_UNSUPPORTED_TX_SAPI"},
    {9, 8, "DL_CLIENT_TEST_MODE_BAD_TSERV_MSG"},
    {9, 9, "DL_CLIENT_UNEXPECTED_DATASEND_MSG"},
    {9, 10, "DL_CLIENT_UNEXPECTED_RESET_MSG1"},
    {9, 11, "DL_SERVER_INVALID_OPEN_REQ"},
    {9, 12, "DL_SERVER_UNEXPECTED_PAYLOAD"},
    {9, 13, "DL_SERVER_INVALID_SAPI"},
    {9, 14, "DL_CLIENT1_DATA_NOT_SENT_FROM_L1"},
    {9, 15, "DL_CLIENT2_DATA_NOT_SENT_FROM_L1"},
    {10, 0, "RR_INVALID_TPI_PRIM_ID"},
    {10, 1, "RR_INVALID_MM_PRIM_ID"},
    {10, 2, "RR_INVALID_PH_PRIM_ID"},
    {10, 3, "RR_INVALID_OS_PRIM_ID"},
    {10, 4, "RR_INVALID_DL_PRIM_ID"},
    {10, 5, "RR_UNEXPECTED_INTER_ID"},
    {10, 6, "RR_UNEXPECTED_MSG"},
    {10, 7, "RR_INVALID_ACCESS_DISP"},
    {10, 8, "RR_DEFER_QUEUE_OVERFLOW"},
    {10, 9, "RR_DEFER_QUEUE_ERROR"},
    {10, 10, "RR_INVALID_MM_EST_REQ_TYPE"},
    {10, 11, "RR_INVALID_CM_REQ"},
    {10, 12, "RR_INVALID_MN_PRIM_ID"},
    {10, 47, "RR_MATRIX_MULT_ERROR"},
    {13, 0, "MM_UNEXPECTED_INTER_ID"},
    {13, 1, "MM_INVALID_RR_PRIM_ID"},
    {13, 2, "MM_INVALID_CM_PRIM_ID"},
    {13, 3, "MM_INVALID_OS_PRIM_ID"},
    {13, 4, "MM_INVALID_MN_PRIM_ID"},
    {13, 5, "MM_INVALID_TPI_PRIM_ID"},
    {13, 6, "MM_QUEUE_OVERFLOW"},
    {13, 7, "MM_UNSUPPORTED_EST_REQ_TYPE"},
    {13, 8, "MM_UNEXPECTED_RR_PRIM_ID"},
    {13, 9, "MM_UNEXPECTED_MN_PRIM_ID"},
    {13, 10, "MM_UNEXPECTED_TPI_PRIM_ID"},
    {13, 11, "MM_UNEXPECTED_OS_PRIM_ID"},
    {13, 12, "MM_UNEXPECTED_CM_PRIM_ID"},
    {13, 13, "MM_UNEXPECTED_IDLE_STATE"},
    {14, 0, "SEEM_EEP_NO_ERROR"},
    {14, 1, "SEEM_SUBSIDY_LOCK_CORRUPTION"},
    {14, 2, "SEEM_PHASED_VALUES_CHECKSUM_ERROR"},
    {14, 3, "SEEM_INVALID_EEPROM_ELEMENT"},
    {14, 4, "SEEM_INVALID_SIM_ELEMENT"},
    {14, 5, "SEEM_INVALID_CARD_FSM_STATE"},
    {14, 6, "SEEM_INVALID_EEPROM_STATUS"},
    {14, 7, "SEEM_INVALID_SIM_INSTRUCTION"},
    {14, 8, "SEEM_INVALID_SIM_INS_SEQ"},
    {14, 9, "SEEM_INVALID_PRIM_ID"},
    {15, 0, "MMICM_INVALID_ISM_MSG_ERROR"},
    {15, 1, "MMICM_INVALID_DESTINATION_PORT"},
    {15, 2, "MMICM_POWERDOWN_ERROR"},
    {15, 3, "MMICM_MODE_ERROR"},
    {16, 0, "AUD_UNSUPPORTED_TONE_RECEIVED"},
    {16, 1, "AUD_INVALID_TONE_LENGTH"},
    {16, 2, "AUD_UNSUPPORTED_ALLOC_TYPE"},
    {16, 3, "AUD_INCOMPATIBLE_SECURE_CONFIRM"},
    {17, 4, "AUDI_DSC_ALLOCATE_FAILED"},
    {17, 5, "AUDI_INVALID_DSP_OPCODE"},
    {17, 6, "AUDI_DSC_DEALLOCATE_ADDR_NOT_FOUND"},
    {17, 7, "AUDI_INVALID_VOCODER_TYPE"},
    {18, 0, "DTMF_INVALID_PRIMITIVE"},
    {19, 0, "DPL_MSG_TOO_LONG_ERR"},
    {19, 1, "DPL_UNEXPECTED_MSG_ERR"},
    {19, 2, "DPL_BAD_IP_ADDR_ERR"},
    {20, 0, "UART_UNKNOWN_CONFIG"},
    {20, 1, "UART_UNKNOWN_MODE"},
    {20, 2, "UART_UNKNOWN_MODEM_LINE"},
    {20, 3, "UART_UNKNOWN_INTER_ID"},
    {20, 4, "UART_UNKNOWN_PID"},
    {20, 5, "UART_BAD_MODE"},
    {20, 6, "UART_TX_BUFFER_OVERFLOW"},
    {20, 7, "UART_BAD_IL2R_CONFIRM "},
    {20, 8, "UART_BAD_AT"},
    {20, 9, "UART_BAD_BREAK_TYPE"},
    {20, 10, "UART_DF_BAD_MODE"},
    {20, 11, "UART_DF_BAD_ATC_PARAM"},
    {20, 12, "UART_ILLEGAL_STATE_TRANSITION"},
    {20, 13, "UART_RX_BUFFER_OVERFLOW"},
    {21, 0, "TAM_ERROR_BAD_ISR_REGISTER"},
    {22, 81, "No handsets available"},
    {22, 82, "Bad EEPROM tier information"},
    {23, 0, "SIM_ATRR_ERR"},
    {24, 0, "I2C_RESET_ERR"},
    {25, 0, "TRCIF_SEND_DATA_ERR"},
    {26, 0, "ONEWIRE_TRANSACTION_ERR"},
    {26, 1, "ONEWIRE_CAPACITY_ERR"},
    {26, 2, "ONEWIRE_CAPREAD_ERR"},
    {26, 3, "ONEWIRE_TEMPREAD_ERR"},
    {26, 4, "ONEWIRE_BATT_OV_ERR"},
    {26, 5, "ONEWIRE_BATT_UV_ERR"},
    {26, 6, "ONEWIRE_BATT_COC_ERR"},
    {26, 7, "ONEWIRE_BATT_DOC_ERR"},
    {26, 8, "ONEWIRE_NOTDONE_ERR"},
    {26, 9, "ONEWIRE_EEPROM_VERIFY_ERR"},
    {26, 10, "ONEWIRE_EEPROM_COPY_ERR"},
    {26, 11, "ONEWIRE_EEPROM_LOCK_ERR"},
    {26, 12, "ONEWIRE_OLDBATTERY_ERR"},
    {26, 13, "ONEWIRE_EEPROM_CHECKSUM_ERR"},
    {26, 14, "ONEWIRE_SRAM_CHECKSUM_ERR"},
    {26, 15, "ONEWIRE_INVALID_STATE_ERR"},
    {27, 0, "WDOG_L1_WATCHDOG_FIRED"},
    {27, 1, "WDOG_UNKNOWN_REBOOT"},
    {0, 0, nullptr},
};

// Thirty counter names, one for each byte of the fail-counters area. Name i labels body byte 36 +
// i of the fail-info primitive, so this order must follow that byte layout.
static constexpr const char* oslog_err_cntrs[] = {
    "CP_EEP_BKG_FATAL_ERR_CNTR",   "WDOG_ERR_CNTR",              "CP_L1_BKG_ERR_CNTR",
    "CP_OS_FATAL_ERR_CNTR",        "OBSOLETE6_ERR_CNTR",         "CP_TRC_BKG_FATAL_ERR_CNTR",
    "CP_BIC_FATAL_ERR_CNTR",       "CP_HSC_FATAL_ERR_CNTR",      "CP_SEEM_BKG_FATAL_ERR_CNTR",
    "CP_MMICM_BKG_FATAL_ERR_CNTR", "CP_AUD_BKG_ERR_CNTR",        "CP_UART_BKG_ERR_CNTR",
    "CP_HPI_ERR_CNTR",             "CP_GENERIC_FATAL_ERR_CNTR",  "CP_GENERIC_BKG_ERR_CNTR",
    "DSP_MDM_GENERIC_ERR_CNTR",    "DSP_MDM_DETECTOR_ERR_CNTR",  "DSP_VOC_DATA_BFR_ERR_CNTR",
    "DSP_EXEC_ERR_CNTR",           "DSP_HPI_ERR_CNTR",           "DSP_ILL_INSTR_ERR_CNTR",
    "DSP_ILL_INT_ERR_CNTR",        "DSP_VOC_DATA_TYPE_ERR_CNTR", "DSP_VOC_DEC_LEN_ERR_CNTR",
    "DSP_VOC_ENC_LEN_ERR_CNTR",    "DSP_MVI_ERR_CNTR",           "I2C_BKG_ERR_CNTR",
    "DPL_BKG_ERR_CNTR",            "ONEWIRE_ERR_CNTR",           "SIM_ERR_CNTR",
};

// Names for the state byte at offset 8 of each core-dump task record, indexed from 0 (Ready) to 12
// (Terminated).
static constexpr const char* task_states[] = {
    "Ready",           "Pure Suspend",   "Sleep Suspend",     "Mailbox Suspend", "Queue Suspend",
    "Pipe Suspend",    "Semaphone suspend", "Event Suspend",  "Partition Suspend", "Memory Suspend",
    "Driver Suspend",  "Finished",       "Terminated",
};

// Returns the text of the first row that matches both numbers, or nullptr once the closing row is
// reached. For example, (5, 3) gives OS_QUEUE_FULL_ERR, while (3, 0) finds no row.
static const char* oslog_error_description(unsigned subsystem_id, unsigned error_id) {
    // The loop condition tests the text field, so the closing row itself is never compared.
    for (const OslogError* row = oslog_errors; row->description; ++row) {
        if (row->subsystem_id == subsystem_id && row->error_id == error_id) return row->description;
    }
    return nullptr;
}

// Body bytes 0 and 1 are the subsystem and error numbers. Both are always printed in hex before
// the looked-up text.
static void Prim_OsDlog_LogErrorInd_Parser(Rec& r) {
    const unsigned subsystem_id = r.u8(0);
    const unsigned error_id = r.u8(1);
    r.print("subsystem_id = 0x%02X\n", subsystem_id);
    r.print("error_id = 0x%02X\n", error_id);
    if (const char* description = oslog_error_description(subsystem_id, error_id)) {
        r.print("description = %s\n", description);
    } else {
        // A pair with no row, including any subsystem missing from the table, prints Unknown
        // rather than nothing.
        r.print("description = Unknown\n");
    }
}

// Does a record of size bytes at body offset off lie wholly inside the primitive?
static bool record_fits(const Rec& r, size_t off, size_t size) {
    // The record fits when neither its first byte nor the byte size - 1 past it equals r.end().
    // Callers pass 20, 16 or 4, so size is never 0 here.
    const uint8_t* start = r.at(off);
    return start != r.end() && r.advance(start, size - 1) != r.end();
}

// An 8-character name, not necessarily ended by a zero byte.
static const char* name8(const Rec& r, size_t off, char (&buf)[9]) {
    // cstr is given the size of the 9-byte buffer, which leaves room for 8 characters and a
    // terminator; the callers also cap the printed name with %8.8s.
    return r.cstr(r.at(off), buf, sizeof buf);
}

// Shared by every overrun check in the core dump. The parser returns right after calling it, so no
// section after the cut is printed.
static void print_cut(Rec& r) {
    r.print("*** PRINT TERMINATED DUE TO BAD MSG ***\n");
}

// Counts come from the log: the dump goes as far as the record does and notes where it was cut.
static void Prim_OsDlog_CoreDumpInd_Parser(Rec& r) {
    // Header layout: byte 0 is the subsystem, 1 the error, 2 the running task, and 3 to 5 the
    // counts of task, pool and queue records. Each count is one byte, so there are at most 255
    // records of each kind.
    const unsigned tasks = r.u8(3);
    const unsigned pools = r.u8(4);
    const unsigned queues = r.u8(5);
    // Reused by every name8 call. Each name is printed before the next call fills the buffer
    // again.
    char name[9];
    // The output order differs from the byte order: error byte 1 comes first, then subsystem byte
    // 0, then task byte 2.
    r.print("FATAL ERROR %d in subsystem %d while executing task %d\n", r.u8(1),
            r.u8(0), r.u8(2));

    // Records start at offset 8, and bytes 6 and 7 are not read. off then runs through tasks,
    // pools and queues with no gaps: with 2 tasks, 1 pool and 1 queue, the tasks sit at 8 and 28,
    // the pool at 48, the queue at 64 and the trailer at 80.
    size_t off = 8;
    r.print("OS CORE DUMP - TASKS: \n");
    // Each 20-byte task record holds an 8-byte name, the state byte at 8, and two little-endian
    // 32-bit words: the scheduled count at 12 and the free stack at 16. Bytes 9 to 11 are not
    // read.
    for (unsigned i = 0; i < tasks; ++i, off += 20) {
        // The fit check runs before any field is read and before the unused-slot test, so a
        // truncated record always ends the dump.
        if (!record_fits(r, off, 20)) {
            print_cut(r);
            return;
        }
        if (r.u8(off) == 0) continue;  // an unused slot still takes its number
        // The state name is padded or cut to 17 characters so that the columns line up; i is
        // printed as two digits.
        r.print("\t%02d(%8.8s:%-17.17s) Scheduled: %10lu Freestack: %4lu\n", i,
                name8(r, off, name), name_of(task_states, r.u8(off + 8)),
                static_cast<unsigned long>(r.le32(off + 12)),
                static_cast<unsigned long>(r.le32(off + 16)));
    }
    r.print("OS CORE DUMP - MEMORY POOLS:\n");
    // Pool records are 16 bytes: an 8-byte name, the available count at 8 and the allocated count
    // at 12. Unlike task slots, every pool slot is printed.
    for (unsigned i = 0; i < pools; ++i, off += 16) {
        if (!record_fits(r, off, 16)) {
            print_cut(r);
            return;
        }
        r.print("\t%02d(%8.8s) Available: %7lu Allocated: %7lu\n", i, name8(r, off, name),
                static_cast<unsigned long>(r.le32(off + 8)),
                static_cast<unsigned long>(r.le32(off + 12)));
    }
    r.print("OS CORE DUMP - QUEUES:\n");
    // Queue records use the same 16-byte layout as pools, but the second word is printed as the
    // message count.
    for (unsigned i = 0; i < queues; ++i, off += 16) {
        if (!record_fits(r, off, 16)) {
            print_cut(r);
            return;
        }
        r.print("\t%02d(%8.8s) Available: %5lu Messages: %5lu\n", i, name8(r, off, name),
                static_cast<unsigned long>(r.le32(off + 8)),
                static_cast<unsigned long>(r.le32(off + 12)));
    }
    // Only the trailer's 4 header bytes must fit: a 16-bit length at off, two unread bytes, and
    // then the error data from off + 4.
    if (!record_fits(r, off, 4)) {
        print_cut(r);
        return;
    }
    // The length comes from the log itself. In the example layout it is read at 80 and the dump
    // starts at 84.
    const unsigned length = r.le16(off);
    r.dump_hex(r.at(off + 4), "ERROR DATA: %s\n",
               static_cast<int>(length));
}

static void Prim_OsDlog_FailInfoInd_Parser(Rec& r) {
    // Fixed layout: byte 0 is the subsystem and byte 1 the error. Two little-endian 32-bit
    // parameters sit at 2 and 6, not aligned to 4, followed by 26 bytes of generic info at 10 to
    // 35 and 30 counter bytes at 36 to 65.
    r.print("subsystem_id = 0x%02X\n", r.u8(0));
    r.print("error_id = 0x%02X\n", r.u8(1));
    r.print("parameter1 = 0x%08X\n", r.le32(2));
    r.print("parameter2 = 0x%08X\n", r.le32(6));
    // The generic info is dumped as one hex string after a literal 0x prefix; its 26 bytes are not
    // split into fields.
    r.dump_hex(r.at(10), "generic_info = 0x%s\n", 26);
    // The counter bytes appear twice: once here as raw hex, then again below by name.
    r.dump_hex(r.at(36), "fail_counters = 0x%s\n", 30);
    // Byte 36 + i is counter i, and only nonzero counters print, right-aligned to 28 columns. For
    // example, byte 37 = 2 prints WDOG_ERR_CNTR = 2.
    for (size_t i = 0; i < std::size(oslog_err_cntrs); ++i) {
        const unsigned count = r.u8(36 + i);
        if (count) r.print("%28s = %u\n", oslog_err_cntrs[i], count);
    }
}

static void Prim_OsDlog_PhoneInfoInd_Parser(Rec& r) {
    // Layout: factory id, 6 bytes at 0; tracking info, 128 bytes at 6; eeprom version, 8
    // characters at 134; version texts of 40, 40 and 42 bytes at 142, 182 and 222; logger mask at
    // 264; boot version from 268 to the end.
    const uint8_t* body = r.body();
    // One buffer serves every version text and is sized for a text as long as the whole body plus
    // a terminator. Each text is printed before the next read reuses the buffer.
    char text[MAX_BODY_SIZE + 1];
    r.dump_hex(body, "factory_id (hex) = %s\n", 6);
    r.dump_hex(r.advance(body, 6), "factory_tracking_info (hex) = %s\n", 128);
    // The eeprom version is given a fixed count of 8 characters rather than being read as
    // zero-terminated text.
    r.dump_chars(r.advance(body, 134), "eeprom_ver = %s\n", 8);
    // Each version text stays inside its own field, even without its terminating zero.
    r.print("callp_ver = %s\n", r.cstr(r.advance(body, 142), text, 40 + 1));
    r.print("dsp_ver = %s\n", r.cstr(r.advance(body, 182), text, 40 + 1));
    r.print("fpga_ver = %s\n", r.cstr(r.advance(body, 222), text, 42 + 1));
    // The boot version is optional and prints only when at least one byte follows the 4-byte mask,
    // that is, at size 269 or more. Its length is bounded by the buffer, not by a field size.
    if (r.size() > 268) {
        r.print("boot_ver = %s\n", r.cstr(r.advance(body, 268), text, sizeof text));
    }
    // The mask is printed after the boot version, even though it comes before it in the body.
    r.print("logger mask = 0x%08x\n", r.le32(264));
}

static void Prim_OsDlog_DlogInfoInd_Parser(Rec& r) {
    char text[MAX_BODY_SIZE + 1];
    // The whole body is read as one text of at most MAX_BODY_SIZE characters plus a terminator.
    r.print("DLOG INFO = %s\n", r.cstr(r.body(), text, sizeof text));
}

// Rows 0 to 5 are indexed by position as marked. The stack-dump row has no parser, so that
// primitive prints only its name.
const PARSER_PRIM_T Prim_OsDlog_Parsers[] = {
    /* 000 */ {"OSLOG_LOG_ERROR_IND_PID", Prim_OsDlog_LogErrorInd_Parser, 1},
    /* 001 */ {"OSLOG_CORE_DUMP_IND_PID", Prim_OsDlog_CoreDumpInd_Parser, 1},
    /* 002 */ {"OSLOG_STACK_DUMP_IND_PID", nullptr, 1},
    /* 003 */ {"OSLOG_FAIL_INFO_IND_PID", Prim_OsDlog_FailInfoInd_Parser, 1},
    /* 004 */ {"OSLOG_PHONE_INFO_IND_PID", Prim_OsDlog_PhoneInfoInd_Parser, 1},
    /* 005 */ {"OSLOG_DLOG_INFO_IND_PID", Prim_OsDlog_DlogInfoInd_Parser, 1},
    {"", nullptr, 0},
};
