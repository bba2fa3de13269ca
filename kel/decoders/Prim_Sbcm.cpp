// WORLD_SBCM_INTER (57): battery-charger -> any task primitives: charger and gauge state, the
// battery's 1-Wire identity and bus traffic, and the rows of the battery CSV log.
#include <cstdio>

#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* sbcm_state[] = {
    "SBCM_STATE_IDLE",    "SBCM_STATE_FAST_CHARGING", "SBCM_STATE_PULSE_CHARGING_ON", "SBCM_STATE_PULSE_CHARGING_OFF",
    "SBCM_STATE_CHARGED", "SBCM_STATE_BAD_BATTERY",   "SBCM_STATE_TEMPERATURE_ERROR", "SBCM_STATE_TIMEOUT"};
static constexpr const char* charger_type[] = {"NO_CHARGER", "FAST_RATE_CHARGER", "MID_RATE_CHARGER",
                                               "ENHANCED_MID_RATE_CHARGER"};
static constexpr const char* battery_type[] = {"NO_BATTERY", "ALKALINE", "CHARGEABLE", "FAULT_BAT"};
static constexpr const char* trc_name[] = {"CKM_TRC_ABSENT", "CKM_ISM_PRESENT"};

// Gauge units: voltage 4.88 mV / 32, current 1.042 mA / 8, capacity 0.417 mAh, temperature 1/256 degree.
static double volts(int16_t raw) { return raw * 0.00488 / 32.0; }
static double amperes(int16_t raw) { return raw * 0.001042 / 8.0; }
static double ampere_hours(int16_t raw) { return raw * 0.000417; }
static double celsius(int16_t raw) { return raw / 256.0; }

static int16_t body_i16(const uint8_t* prim, const ParseInfo* state, size_t off) {
    return static_cast<int16_t>(body_le16(prim, state, off));
}

static void Prim_Sbcm_UpdatePrim_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const int16_t sbcm = body_i16(prim, state, 0);
    const unsigned flags = body_u8(prim, state, 2);
    const int16_t voltage = body_i16(prim, state, 4);
    const int16_t max_voltage = body_i16(prim, state, 6);
    const int16_t current = body_i16(prim, state, 8);
    const int16_t charge = body_i16(prim, state, 10);
    const int16_t standby_empty = body_i16(prim, state, 12);
    const int16_t active_empty = body_i16(prim, state, 14);
    const int16_t empty = body_i16(prim, state, 16);
    const int16_t acr = body_i16(prim, state, 18);
    const int16_t full = body_i16(prim, state, 20);
    const unsigned eeprom_writes = body_le16(prim, state, 22);
    const unsigned lifetime_mins = body_le16(prim, state, 24) * 2u;
    const int16_t temp = body_i16(prim, state, 26);
    const int16_t min_temp = body_i16(prim, state, 28);
    const int16_t max_temp = body_i16(prim, state, 30);
    // State and charge are shown unsigned after widening with their sign.
    const auto sbcm_u = static_cast<unsigned>(static_cast<int>(sbcm));
    const auto charge_u = static_cast<unsigned>(static_cast<int>(charge));

    if (state->battery_log) {
        // A failed write on the battery log does not stop the run.
        std::fprintf(state->battery_log, "%s,%u,%f,%f,%f,%u,%d,%d,%d,%d,%d,%u,%u,%f,%f,%f,%02x,,\n", state->time_string,
                     sbcm_u, volts(voltage), volts(max_voltage), amperes(current), charge_u, standby_empty,
                     active_empty, empty, acr, full, eeprom_writes, lifetime_mins, celsius(temp), celsius(min_temp),
                     celsius(max_temp), flags);
    }
    Kel_printf(state, out, "SBCM State = %s\n", sbcm >= 0 ? name_of(sbcm_state, static_cast<unsigned>(sbcm)) : "UNKNOWN");
    Kel_printf(state, out, "Voltage = %f V (%d)\n", volts(voltage), voltage / 32);
    Kel_printf(state, out, "MaxVoltage = %f V (%d)\n", volts(max_voltage), max_voltage / 32);
    Kel_printf(state, out, "Current = %f A (%d)\n", amperes(current), current / 8);
    Kel_printf(state, out, "Charge = %u %%\n", charge_u);
    Kel_printf(state, out, "Standby Empty = %f Ah (%d)\n", ampere_hours(standby_empty), standby_empty);
    Kel_printf(state, out, "Active Empty = %f Ah (%d)\n", ampere_hours(active_empty), active_empty);
    Kel_printf(state, out, "Empty Point = %f Ah (%d)\n", ampere_hours(empty), empty);
    Kel_printf(state, out, "Accumulated Current = %f Ah (%d)\n", ampere_hours(acr), acr);
    Kel_printf(state, out, "Full Point = %f Ah (%d)\n", ampere_hours(full), full);
    Kel_printf(state, out, "EEPROM writes = %u\n", eeprom_writes);
    Kel_printf(state, out, "Lifetime Charge Mins = %u\n", lifetime_mins);
    Kel_printf(state, out, "Temp = %f Celcius\n", celsius(temp));
    Kel_printf(state, out, "Min Temp = %f Celcius\n", celsius(min_temp));
    Kel_printf(state, out, "Max Temp = %f Celcius\n", celsius(max_temp));
    Kel_printf(state, out, "Flags = 0x%02x\n", flags);
}

static void Prim_Sbcm_NewAcrPrim_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const int16_t new_acr = body_i16(prim, state, 0);
    const int16_t voltage = body_i16(prim, state, 2);
    const int16_t max_voltage = body_i16(prim, state, 4);
    const int16_t old_acr = body_i16(prim, state, 6);
    Kel_printf(state, out, "Voltage = %f (%d)\n", volts(voltage), voltage / 32);
    Kel_printf(state, out, "MaxVoltage = %f (%d)\n", volts(max_voltage), max_voltage / 32);
    Kel_printf(state, out, "New ACR = %f (%d)\n", ampere_hours(new_acr), new_acr);
    Kel_printf(state, out, "Old ACR = %f (%d)\n", ampere_hours(old_acr), old_acr);
    if (state->battery_log) {
        // Only Time, Voltage, MaxVoltage, ACR and OldAcr are known here.
        std::fprintf(state->battery_log, "%s,,%f,%f,,,,,,%d,,,,,,,,%d,\n", state->time_string, volts(voltage),
                     volts(max_voltage), new_acr, old_acr);
    }
}

// The battery's 1-Wire identity; the last one seen closes the battery log at the end of the run.
static void Prim_Sbcm_LogSerialNoPrim_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    unsigned b[8];
    for (size_t i = 0; i < 8; ++i) b[i] = body_u8(prim, state, i);
    Kel_printf(state, out, "Device Family = 0x%02x\n", b[0]);
    Kel_printf(state, out, "Serial Number = 0x%02x%02x%02x%02x%02x%02x\n", b[6], b[5], b[4], b[3], b[2], b[1]);
    Kel_printf(state, out, "CRC = 0x%02x\n", b[7]);
    // A cut-off identity is no identity: the battery log keeps the last complete one.
    if (prim_size(prim) < 8) return;
    std::snprintf(state->battery_pending_line, sizeof state->battery_pending_line,
                  "Device 0x%02x SerialNo 0x%02x%02x%02x%02x%02x%02x CRC 0x%02x\n", b[0], b[6], b[5], b[4], b[3], b[2],
                  b[1], b[7]);
}

// A body of up to 7 bytes is a battery-status request; a longer one reports chargers and batteries.
static void Prim_Sbcm_BattInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    if (prim_size(prim) <= 7) {
        Kel_printf(state, out, "RQBT Request to SBCM = %d\n", body_u8(prim, state, 0));
        return;
    }
    Kel_printf(state, out, "Internal Charger Type = %s\n", name_of(charger_type, body_u8(prim, state, 0)));
    Kel_printf(state, out, "External Charger Type = %s\n", name_of(charger_type, body_u8(prim, state, 1)));
    if (body_u8(prim, state, 2)) {
        Kel_printf(state, out, "Active Battery Status = LOW\n");
    } else {
        Kel_printf(state, out, "Active Battery Status = NORMAL\n");
    }
    Kel_printf(state, out, "Main Battery Type = %s\n", name_of(battery_type, body_u8(prim, state, 3)));
    Kel_printf(state, out, "Main Battery Level = %d%%\n", body_u8(prim, state, 4));
    Kel_printf(state, out, "Aux Battery Type = %s\n", name_of(battery_type, body_u8(prim, state, 5)));
    Kel_printf(state, out, "Aux Battery Level = %d%%\n", body_u8(prim, state, 6));
    Kel_printf(state, out, "RTC Battery Valid = TRUE\n");
}

static void Prim_Sbcm_TpiBatteryResultInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Voltage = %dmV\n", body_le16(prim, state, 0));
    Kel_printf(state, out, "Capacity = %dmAh\n", body_le16(prim, state, 2));
    Kel_printf(state, out, "Temperature = %ddegC\n", body_u8(prim, state, 4));
    Kel_printf(state, out, "Charge = %d%%\n", body_u8(prim, state, 5));
    Kel_printf(state, out, "State = %s\n", name_of(sbcm_state, body_u8(prim, state, 6)));
}

static void Prim_Sbcm_Tpi1WireReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned address = body_u8(prim, state, 1);
    const unsigned length = body_u8(prim, state, 2);
    switch (body_u8(prim, state, 0)) {
    case 0:
        Kel_printf(state, out, "Request = RESET\n");
        break;
    case 1:
        Kel_printf(state, out, "Request = READ\n Address = 0x%02x\n Length = 0x%02x\n", address, length);
        break;
    case 2:
        Kel_printf(state, out, "Request = WRITE\n Address = 0x%02x\n Length = 0x%02x\n", address, length);
        prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 3), "Data = 0x%s",
                             static_cast<int>(length));
        break;
    default:
        Kel_printf(state, out, "Request = Unknown\n");
        break;
    }
}

static void Prim_Sbcm_Tpi1WireRes_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Success = %s\n", tf(body_u8(prim, state, 0)));
    if (prim_size(prim) > 1) {
        prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 1), "Data = 0x%s",
                             prim_size(prim) - 1);
    }
}

static void Prim_Sbcm_TrcDetectInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned trc = body_u8(prim, state, 0);
    Kel_printf(state, out, "trc_indication = %s (0x%02X)\n", name_of(trc_name, trc), trc);
}

PARSER_PRIM_T Prim_Sbcm_Parsers[] = {
    /* 000 */ {"SBCM_CHARGING_IND_ID", nullptr, 1},
    /* 001 */ {"OBS:SBCM_L1_TRANSMIT_START_IND_ID", nullptr, 1},
    /* 002 */ {"OBS:SBCM_L1_TRANSMIT_STOP_IND_ID", nullptr, 1},
    /* 003 */ {"SBCM_BATT_IND_ID", Prim_Sbcm_BattInd_Parser, 1},
    /* 004 */ {"SBCM_ALKALINE_TRANSITION", nullptr, 1},
    /* 005 */ {"SBCM_ATOD_RESUME_IND_ID", nullptr, 1},
    /* 006 */ {"SBCM_TRC_DETECT_IND_ID", Prim_Sbcm_TrcDetectInd_Parser, 1},
    /* 007 */ {"SBCM_MMITRC_BATPARM_FACTORS_IND_ID", nullptr, 1},
    /* 008 */ {"TPISBCM_CHG_TEST_MODE_IND_ID", nullptr, 1},
    /* 009 */ {"TPI_SBCM_BATTERY_RESULT_IND_ID", Prim_Sbcm_TpiBatteryResultInd_Parser, 1},
    /* 010 */ {"TPI_SBCM_1WIRE_REQ_ID", Prim_Sbcm_Tpi1WireReq_Parser, 1},
    /* 011 */ {"TPI_SBCM_1WIRE_RES_ID", Prim_Sbcm_Tpi1WireRes_Parser, 1},
    /* 012 */ {"SBCM_LOG_SERIALNO_PRIM_ID", Prim_Sbcm_LogSerialNoPrim_Parser, 1},
    /* 013 */ {"SBCM_STARTDATA1_PRIM_ID", nullptr, 1},
    /* 014 */ {"SBCM_STARTDATA2_PRIM_ID", nullptr, 1},
    /* 015 */ {"SBCM_STARTDATA3_PRIM_ID", nullptr, 1},
    /* 016 */ {"SBCM_STARTDATA4_PRIM_ID", nullptr, 1},
    /* 017 */ {"SBCM_UPDATE_PRIM_ID", Prim_Sbcm_UpdatePrim_Parser, 1},
    /* 018 */ {"SBCM_NEWACR_PRIM_ID", Prim_Sbcm_NewAcrPrim_Parser, 1},
    {"", nullptr, 0},
};
