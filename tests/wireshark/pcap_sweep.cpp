// Writes a capture through kel's pcapng writer with what kel itself never hands it: every interface
// id 0-255 (the end row and ids past the catalogue too) with the first and last primitive ids, every
// body size 0-2048, size fields that promise more than the packet holds, and handset messages of
// every length with names of every length. tshark reads it to show the dissectors never fail.
//   pcap_sweep FILE       prints the number of packets written
#include <cstdio>
#include <string>
#include <vector>

#include "pcap.h"
#include "record.h"

namespace {

struct Sweep {
    PcapWriter w;
    std::vector<uint8_t> prim = std::vector<uint8_t>(PRIM_HEADER_SIZE + MAX_BODY_SIZE);
    unsigned packets = 0;
    uint16_t seq = 0;

    // A record whose header says `size_field` while the packet holds `held` body bytes.
    void record(uint8_t interface_id, uint8_t prim_id, uint16_t size_field, uint16_t held) {
        prim[0] = interface_id;
        prim[1] = prim_id;
        prim[2] = static_cast<uint8_t>(size_field);
        prim[3] = static_cast<uint8_t>(size_field >> 8);
        for (size_t i = 4; i < prim.size(); ++i) prim[i] = static_cast<uint8_t>(i * 7 + held);
        RecordSeen seen{0, seq++, interface_id, prim_id, held, true, true};
        pcap_record(w, RecordDecoded{seen, prim.data(), "record text\n"});
        ++packets;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pcap_sweep FILE\n");
        return 2;
    }
    FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::fprintf(stderr, "pcap_sweep: cannot write %s\n", argv[1]);
        return 1;
    }
    Sweep s;
    pcap_start(s.w, f);
    pcap_system_time(s.w, 0);
    for (unsigned id = 0; id < 256; ++id) {
        s.record(static_cast<uint8_t>(id), 0, 1, 1);
        s.record(static_cast<uint8_t>(id), 255, 0, 0);
    }
    for (unsigned size = 0; size <= MAX_BODY_SIZE; ++size) s.record(7, 6, static_cast<uint16_t>(size), static_cast<uint16_t>(size));
    for (unsigned held = 0; held < 4; ++held) s.record(26, 2, 2048, static_cast<uint16_t>(held));
    // Handset messages (discriminator 6) of 0 to 40 octets, each after a record, names up to 300 long.
    const uint8_t message[40] = {0x06, 0x3A, 0x01, 0x02};
    for (unsigned n = 0; n <= sizeof message; ++n) {
        static const std::string long_name(300, 'N');
        const std::string name = long_name.substr(0, n * 8);
        pcap_carried_message(s.w, CarriedMessage{message, n, 6, static_cast<uint16_t>(n % 2), name.c_str()});
        s.record(26, 2, 4, 4);
        ++s.packets;
    }
    const bool written = pcap_finish(s.w) && std::fclose(f) == 0;
    if (!written) {
        std::fprintf(stderr, "pcap_sweep: writing %s failed\n", argv[1]);
        return 1;
    }
    std::printf("%u\n", s.packets);
    return 0;
}
