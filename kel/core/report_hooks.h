// Values the reader and the decoders hand on to whoever collects them: kel's own side outputs (the
// battery CSV and the power-measurement plot rows) and any program that links kel's core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One record as the reader found it, before its primitive is decoded.
struct RecordSeen {
    uint64_t offset;       // of the sync word, counted from the start of the input
    uint16_t seq_num;      // allocation sequence number
    uint8_t interface_id;
    uint8_t prim_id;
    uint16_t size;         // body size from the header
    bool known_interface;  // the catalogue has a row for the interface
    bool known_prim;       // ... and a name for the primitive
};

// One record after its primitive was decoded: only records the filter lets through, in output order
// (after the sort buffer), once its text is complete.
struct RecordDecoded {
    RecordSeen seen;
    const uint8_t* prim;    // the 12-byte primitive header with `seen.size` body bytes behind it
    // The record's text: header line, dump and decoder lines (no sequence line); the same text with
    // -json, where it is what the JSON record is made from.
    std::string_view text;
};

// An air-interface message that a carrier primitive holds, as the dispatcher named it: reported
// while the carrier is decoded, so before the carrier's own RecordDecoded.
struct CarriedMessage {
    const uint8_t* msg;     // octet 0 of the message, inside the carrier's record
    size_t size;            // octets of the message that lie inside the record
    uint8_t discriminator;  // protocol discriminator, bits 0-3 of octet 0
    uint16_t direction;     // 0 sent by the handset, non-zero received from the network
    const char* name;       // kel's name of the message (text that lives as long as the program)
};

// One battery-log row: a battery update, or a new accumulated charge (then only the voltages, acr
// and old_acr are meaningful). Raw gauge values; the CSV writer converts them.
struct BatterySample {
    enum class Kind : uint8_t { Update, NewAcr } kind;
    uint32_t system_time;   // the log time when the record was decoded
    char time_string[32];   // its text, as the CSV row carries it
    int16_t state;
    uint8_t flags;
    int16_t voltage, max_voltage, current, charge;
    int16_t standby_empty, active_empty, empty, acr, full;
    uint16_t eeprom_writes, lifetime_charge;  // lifetime charge in 2-minute units
    int16_t temperature, min_temperature, max_temperature;
    int16_t old_acr;
};

// One reported-power record: 8 candidates x 14 measurement opportunities, -100 where none reported.
struct PowerMatrix {
    static constexpr int CANDIDATES = 8, OPPORTUNITIES = 14;
    uint32_t system_time;
    uint32_t pred_prop;
    uint8_t type;  // 0 primary, any other value auxiliary
    int16_t cell[CANDIDATES][OPPORTUNITIES];
};

// One link-quality (Eb/N0) estimate, in dB before the 3 dB offset is taken off for printing.
struct LinkQualitySample {
    uint32_t system_time;
    float eb_n0;
    uint8_t interface_id;
    uint8_t prim_id;
};

// Callbacks; any of them may be null. `user` is handed back to each.
struct ReportHooks {
    void* user = nullptr;
    void (*record)(void* user, const RecordSeen& rec) = nullptr;
    void (*record_decoded)(void* user, const RecordDecoded& rec) = nullptr;
    void (*carried_message)(void* user, const CarriedMessage& msg) = nullptr;
    void (*skipped)(void* user, uint64_t offset, size_t bytes) = nullptr;  // bytes not forming a record
    void (*battery)(void* user, const BatterySample& sample) = nullptr;
    void (*battery_identity)(void* user, const char* line) = nullptr;    // the serial-number line
    void (*power)(void* user, const PowerMatrix& matrix) = nullptr;
    void (*link_quality)(void* user, const LinkQualitySample& sample) = nullptr;
    void (*system_time)(void* user, uint32_t system_time, const char* time_string) = nullptr;
};
