// kel's capture file (-pcap): the records that the text shows and the air-interface messages they
// carry, as pcapng packets for Wireshark, stamped with the handset's system time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "report_hooks.h"

// Every packet uses Wireshark's "exported PDU" link type: a few tags name the dissector that reads
// the packet's payload, so one capture holds records for kel's dissector and standard messages for
// Wireshark's own.
constexpr uint16_t PCAP_LINKTYPE_EXPORTED_PDU = 252;
// Handset system time 0 (1 June 1996 00:00:00 UTC) in seconds since 1970, and one frame in microseconds.
constexpr uint64_t PCAP_HANDSET_EPOCH = 833587200;
constexpr uint64_t PCAP_FRAME_US = 90000;
// Packets before the log's first system time wait in memory for it, up to this many bytes; past
// that they go out stamped with system time 0, and so do later ones until a time is seen.
constexpr size_t PCAP_HOLD_LIMIT = 8u << 20;
// Blocks go to the file in writes of about this size.
constexpr size_t PCAP_OUT_BUFFER = 256u << 10;

// The dissector names the packets carry. Discriminators of the standard layer-3 protocols (call
// control, mobility, text messages, supplementary services) go to Wireshark's own dissector.
constexpr std::string_view PCAP_RECORD_DISSECTOR = "kel";
constexpr std::string_view PCAP_HANDSET_MESSAGE_DISSECTOR = "kel_air";
constexpr std::string_view PCAP_LAYER3_DISSECTOR = "gsm_a_dtap";
constexpr std::string_view PCAP_LAYER3_PROTOCOL = "GSM DTAP";  // its Protocol column
bool pcap_standard_layer3(uint8_t discriminator);

struct PcapWriter {
    FILE* file = nullptr;
    size_t hold_limit = PCAP_HOLD_LIMIT;
    bool time_seen = false;
    bool holding = true;  // packets wait for the first system time
    uint32_t system_time = 0;
    bool failed = false;  // a write to the file failed
    std::vector<uint8_t> out;          // blocks on their way to the file, built in place
    size_t out_len = 0;
    std::vector<uint8_t> held;         // blocks waiting for the first system time
    std::vector<size_t> held_stamps;   // where their time stamps stand in `held`
    // Messages the record being decoded carries; they follow its packet.
    struct Carried {
        size_t offset, size;  // in carried_bytes
        uint8_t discriminator;
        uint16_t direction;
        const char* name;
    };
    std::vector<Carried> carried;
    std::vector<uint8_t> carried_bytes;
};

// Writes the section header and the one interface description; false when the write failed.
bool pcap_start(PcapWriter& w, FILE* file);
// Report-hook bodies: a carried message (kept until its record's packet), the system time, and a
// decoded record (its packet, then its carried messages' packets).
void pcap_carried_message(PcapWriter& w, const CarriedMessage& msg);
void pcap_system_time(PcapWriter& w, uint32_t system_time);
void pcap_record(PcapWriter& w, const RecordDecoded& rec);
// Writes the packets still waiting and flushes; false when any write failed.
bool pcap_finish(PcapWriter& w);
