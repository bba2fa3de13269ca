// Every decoder of the data-link, operating-system, bus-controller and RR/L1 rows, fed every prefix of long
// records: counts and lengths then claim more than the record holds. Nothing may be read past the record
// (the sanitizer build proves it: the harness puts the primitive at the very end of its allocation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

struct Rows {
    const char* name;
    uint8_t interface_id;
};

class TruncatedRecords : public testing::TestWithParam<Rows> {};

std::vector<uint8_t> pattern(int kind) {
    std::vector<uint8_t> body(300);
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = kind == 0 ? 0xFF : kind == 1 ? static_cast<uint8_t>(i * 37 + 11) : static_cast<uint8_t>(0x17 + (i & 1));
    }
    return body;
}

TEST_P(TruncatedRecords, EveryPrefixDecodesWithinTheRecord) {
    const uint8_t iface = GetParam().interface_id;
    const PARSER_PRIM_T* rows = Interface_Parse_Array[iface].prims;
    for (int p = 0; p < prim_count(iface); ++p) {
        if (!rows[p].parser) continue;
        PrimSwitchedOn on(iface, static_cast<unsigned>(p));
        for (int kind = 0; kind < 3; ++kind) {
            expect_every_prefix_safe(iface, static_cast<uint8_t>(p), pattern(kind), rows[p].name);
        }
        // The largest body with every count at its highest: the text still fits the output buffer.
        for (uint8_t fill : {0x00, 0x7F, 0xFF}) {
            std::string text = decode(iface, static_cast<uint8_t>(p), std::vector<uint8_t>(MAX_BODY_SIZE, fill));
            ASSERT_FALSE(text.empty()) << rows[p].name << " fill " << int{fill};
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kel, TruncatedRecords,
    testing::Values(Rows{"OsTimerExpire", 0}, Rows{"L1tRr", 4}, Rows{"RrL1t", 5}, Rows{"AtodWorld", 18},
                    Rows{"OsDlog", 47}, Rows{"EepSeem", 55}, Rows{"Il2rAtc", 79}, Rows{"AnyIl2r", 85},
                    Rows{"Il2rAny", 86}, Rows{"Il2rIrlp", 87}, Rows{"IrlpIl2r", 89}, Rows{"Il2rDcmp", 90},
                    Rows{"DcmpIl2r", 91}, Rows{"L1Irlp", 92}, Rows{"IrlpL1", 93}, Rows{"AtcIl2r", 95},
                    Rows{"IrlpDlog", 105}, Rows{"Il2rDlog", 106}, Rows{"DcmpDlog", 107}, Rows{"WorldBic", 140},
                    Rows{"BicWorld", 141}),
    [](const testing::TestParamInfo<Rows>& i) { return std::string(i.param.name); });

}  // namespace
