// WORLD_SBCM_INTER (57): battery-charger -> any task primitives: charger and gauge state, the
// battery's 1-Wire identity and bus traffic, and the values of the battery CSV log.
#include <cstdio>

#include "battery_units.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the charger state value; Prim_Sbcm_TpiBatteryResultInd_Parser uses it too, for the
// state byte of a test-port result.
static constexpr const char* sbcm_state[] = {
    "SBCM_STATE_IDLE",    "SBCM_STATE_FAST_CHARGING", "SBCM_STATE_PULSE_CHARGING_ON", "SBCM_STATE_PULSE_CHARGING_OFF",
    "SBCM_STATE_CHARGED", "SBCM_STATE_BAD_BATTERY",   "SBCM_STATE_TEMPERATURE_ERROR", "SBCM_STATE_TIMEOUT"};
// Used for both the internal and the external charger byte of a battery indication.
static constexpr const char* charger_type[] = {"NO_CHARGER", "FAST_RATE_CHARGER", "MID_RATE_CHARGER",
                                               "ENHANCED_MID_RATE_CHARGER"};
static constexpr const char* battery_type[] = {"NO_BATTERY", "ALKALINE", "CHARGEABLE", "FAULT_BAT"};
static constexpr const char* trc_name[] = {"CKM_TRC_ABSENT", "CKM_ISM_PRESENT"};

// Reads the whole gauge snapshot from offsets 0 to 31, hands it to the run's battery log and only
// then prints it; byte 3 is never read.
static void Prim_Sbcm_UpdatePrim_Parser(Rec& r) {
    const int16_t sbcm = r.le16s(0);
    const unsigned flags = r.u8(2);
    const int16_t voltage = r.le16s(4);
    const int16_t max_voltage = r.le16s(6);
    const int16_t current = r.le16s(8);
    const int16_t charge = r.le16s(10);
    const int16_t standby_empty = r.le16s(12);
    const int16_t active_empty = r.le16s(14);
    const int16_t empty = r.le16s(16);
    const int16_t acr = r.le16s(18);
    const int16_t full = r.le16s(20);
    const unsigned eeprom_writes = r.le16(22);
    const uint16_t lifetime = r.le16(24);  // in 2-minute units
    // Doubled in unsigned arithmetic: a raw 90 prints as 180 minutes and the largest raw 65535 as
    // 131070.
    const unsigned lifetime_mins = lifetime * 2u;
    const int16_t temp = r.le16s(26);
    const int16_t min_temp = r.le16s(28);
    const int16_t max_temp = r.le16s(30);
    // Charge is shown unsigned after widening with its sign.
    const auto charge_u = static_cast<unsigned>(static_cast<int>(charge));

    // Value-initialized so every field not set below stays zero; kind marks it as an update
    // sample.
    BatterySample sample{};
    sample.kind = BatterySample::Kind::Update;
    sample.state = sbcm;
    sample.flags = static_cast<uint8_t>(flags);
    sample.voltage = voltage;
    sample.max_voltage = max_voltage;
    sample.current = current;
    sample.charge = charge;
    sample.standby_empty = standby_empty;
    sample.active_empty = active_empty;
    sample.empty = empty;
    sample.acr = acr;
    sample.full = full;
    sample.eeprom_writes = static_cast<uint16_t>(eeprom_writes);
    sample.lifetime_charge = lifetime;
    sample.temperature = temp;
    sample.min_temperature = min_temp;
    sample.max_temperature = max_temp;
    // Sent to the run-wide battery log before any text line, carrying the raw counts rather than
    // the converted units printed below.
    r.run().battery(sample);
    // A negative state prints UNKNOWN without reaching name_of, since casting it to unsigned would
    // give a huge index.
    r.print("SBCM State = %s\n", sbcm >= 0 ? name_of(sbcm_state, static_cast<unsigned>(sbcm)) : "UNKNOWN");
    // The parenthesized figure is the raw value divided by 32 with truncation toward zero, so 320
    // shows (10) and -33 shows (-1).
    r.print("Voltage = %f V (%d)\n", gauge_volts(voltage), voltage / 32);
    r.print("MaxVoltage = %f V (%d)\n", gauge_volts(max_voltage), max_voltage / 32);
    // Current uses a divisor of 8 instead: a raw 80 shows (10).
    r.print("Current = %f A (%d)\n", gauge_amperes(current), current / 8);
    // A charge of -1 prints as 4294967295 where unsigned is 32 bits.
    r.print("Charge = %u %%\n", charge_u);
    // These five capacity values print their raw count unscaled in parentheses beside the
    // converted ampere-hours.
    r.print("Standby Empty = %f Ah (%d)\n", gauge_ampere_hours(standby_empty), standby_empty);
    r.print("Active Empty = %f Ah (%d)\n", gauge_ampere_hours(active_empty), active_empty);
    r.print("Empty Point = %f Ah (%d)\n", gauge_ampere_hours(empty), empty);
    r.print("Accumulated Current = %f Ah (%d)\n", gauge_ampere_hours(acr), acr);
    r.print("Full Point = %f Ah (%d)\n", gauge_ampere_hours(full), full);
    r.print("EEPROM writes = %u\n", eeprom_writes);
    r.print("Lifetime Charge Mins = %u\n", lifetime_mins);
    // Temperatures print only the converted value, with no raw figure.
    r.print("Temp = %f Celcius\n", gauge_celsius(temp));
    r.print("Min Temp = %f Celcius\n", gauge_celsius(min_temp));
    r.print("Max Temp = %f Celcius\n", gauge_celsius(max_temp));
    // Flags is read at offset 2 but printed last, in lowercase hex.
    r.print("Flags = 0x%02x\n", flags);
}

// Unlike the update, this prints first and logs afterwards, and the sample carries only voltage,
// max voltage and both ACR values, the rest left zero.
static void Prim_Sbcm_NewAcrPrim_Parser(Rec& r) {
    const int16_t new_acr = r.le16s(0);
    const int16_t voltage = r.le16s(2);
    const int16_t max_voltage = r.le16s(4);
    const int16_t old_acr = r.le16s(6);
    r.print("Voltage = %f (%d)\n", gauge_volts(voltage), voltage / 32);
    r.print("MaxVoltage = %f (%d)\n", gauge_volts(max_voltage), max_voltage / 32);
    r.print("New ACR = %f (%d)\n", gauge_ampere_hours(new_acr), new_acr);
    r.print("Old ACR = %f (%d)\n", gauge_ampere_hours(old_acr), old_acr);
    BatterySample sample{};
    sample.kind = BatterySample::Kind::NewAcr;
    sample.voltage = voltage;
    sample.max_voltage = max_voltage;
    sample.acr = new_acr;
    sample.old_acr = old_acr;
    r.run().battery(sample);
}

// The battery's 1-Wire identity; the last one seen closes the battery log at the end of the run.
static void Prim_Sbcm_LogSerialNoPrim_Parser(Rec& r) {
    unsigned b[8];
    // All eight bytes are read before the length check below, so the three lines print even for a
    // short body.
    for (size_t i = 0; i < 8; ++i) b[i] = r.u8(i);
    r.print("Device Family = 0x%02x\n", b[0]);
    // Bytes 1-6 print in reverse, so 01 02 03 04 05 06 shows as 0x060504030201.
    r.print("Serial Number = 0x%02x%02x%02x%02x%02x%02x\n", b[6], b[5], b[4], b[3], b[2], b[1]);
    r.print("CRC = 0x%02x\n", b[7]);
    // A cut-off identity is no identity: the battery log keeps the last complete one.
    if (r.size() < 8) return;
    // The formatted identity is 45 characters plus the terminator, well within the 80-byte buffer.
    char line[80];
    std::snprintf(line, sizeof line, "Device 0x%02x SerialNo 0x%02x%02x%02x%02x%02x%02x CRC 0x%02x\n", b[0], b[6],
                  b[5], b[4], b[3], b[2], b[1], b[7]);
    r.run().set_battery_identity(line);
}

// A body of up to 7 bytes is a battery-status request; a longer one reports chargers and batteries.
static void Prim_Sbcm_BattInd_Parser(Rec& r) {
    if (r.size() <= 7) {
        // Only the first byte of a short body is decoded.
        r.print("RQBT Request to SBCM = %d\n", r.u8(0));
        return;
    }
    r.print("Internal Charger Type = %s\n", name_of(charger_type, r.u8(0)));
    r.print("External Charger Type = %s\n", name_of(charger_type, r.u8(1)));
    // Any nonzero status byte prints LOW.
    if (r.u8(2)) {
        r.print("Active Battery Status = LOW\n");
    } else {
        r.print("Active Battery Status = NORMAL\n");
    }
    r.print("Main Battery Type = %s\n", name_of(battery_type, r.u8(3)));
    r.print("Main Battery Level = %d%%\n", r.u8(4));
    r.print("Aux Battery Type = %s\n", name_of(battery_type, r.u8(5)));
    r.print("Aux Battery Level = %d%%\n", r.u8(6));
    // Printed unconditionally; no body byte is read for it.
    r.print("RTC Battery Valid = TRUE\n");
}

static void Prim_Sbcm_TpiBatteryResultInd_Parser(Rec& r) {
    // Voltage and capacity are 16-bit fields at offsets 0 and 2; temperature, charge and state are
    // single bytes at 4, 5 and 6.
    r.print("Voltage = %dmV\n", r.le16(0));
    r.print("Capacity = %dmAh\n", r.le16(2));
    r.print("Temperature = %ddegC\n", r.u8(4));
    r.print("Charge = %d%%\n", r.u8(5));
    r.print("State = %s\n", name_of(sbcm_state, r.u8(6)));
}

static void Prim_Sbcm_Tpi1WireReq_Parser(Rec& r) {
    // Address and length are read before the switch, for every request, though only READ and WRITE
    // print them.
    const unsigned address = r.u8(1);
    const unsigned length = r.u8(2);
    switch (r.u8(0)) {
    case 0:
        r.print("Request = RESET\n");
        break;
    case 1:
        r.print("Request = READ\n Address = 0x%02x\n Length = 0x%02x\n", address, length);
        break;
    case 2:
        r.print("Request = WRITE\n Address = 0x%02x\n Length = 0x%02x\n", address, length);
        // The written data starts at offset 3 and its length comes from byte 2, so a length of 4
        // dumps bytes 3 to 6.
        r.dump_hex(r.at(3), "Data = 0x%s",
                   static_cast<int>(length));
        break;
    default:
        r.print("Request = Unknown\n");
        break;
    }
}

static void Prim_Sbcm_Tpi1WireRes_Parser(Rec& r) {
    r.print("Success = %s\n", tf(r.u8(0)));
    // Everything after the success byte is response data; a one-byte body dumps nothing.
    if (r.size() > 1) {
        r.dump_hex(r.at(1), "Data = 0x%s",
                   r.size() - 1);
    }
}

static void Prim_Sbcm_TrcDetectInd_Parser(Rec& r) {
    const unsigned trc = r.u8(0);
    r.print("trc_indication = %s (0x%02X)\n", name_of(trc_name, trc), trc);
}

// Rows 12, 17 and 18 feed the battery log; rows holding nullptr have no body parser here.
const PARSER_PRIM_T Prim_Sbcm_Parsers[] = {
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
