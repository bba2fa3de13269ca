// Content decoders of the radio-resource air-interface messages. Content octets are counted from
// octet 2 of the message; multi-octet values are big-endian. The dispatcher has narrowed the record to the end
// of the carried message whatever its carrier counts, so the content length is the distance to the record's end
// and an octet the message lacks reads as 0.
#include "Prim_RrPeerToPeer.h"

#include <cstdio>
#include <cstring>
#include <span>

#include "Prim_SbmPeerToPeer.h"
#include "air_msg_util.h"

namespace {

using namespace air_msg;

// Looked up by reason code, the value taken from octet 0 in the access request. Reason 2 hands the
// content to the SBM decoder before this lookup, so the "sbm" entry is never printed from here. A
// reason with no entry prints as unknown, with its code.
constexpr CodeName reason_for_access_string[] = {
    {0, "otherwise"},      {1, "registration"},         {3, "detach"},
    {4, "answer to ring"}, {5, "emergency"},            {6, "call reestablishment"},
    {7, "other service request"}, {2, "sbm"},
};

// Looked up by disposition code. A code with no entry, such as 3, prints the unknown line instead
// of a name.
constexpr CodeName access_disposition_indicator_string[] = {
    {0, "access approval"},
    {1, "access approval, register"},
    {2, "access approval,register upon release"},
    {4, "access denial, register and detach"},
    {5, "access denial"},
    {6, "access denial, register"},
    {7, "access denial, detach"},
};

// Candidate satellite location of a beam entry, bits 4-7 of its first octet.
constexpr const char* candidate_sv_location_names[] = {
    "Same SV",
    "Inplane Fore",
    "Inplane Aft",
    "Crossplane, Right, Co-Rotating, Fore",
    "Crossplane, Left,Co-Rotating, Fore",
    "Crossplane, Right, Co-Rotating, Aft",
    "Crossplane, Left, Co-Rotating, Aft",
    "Crossplane, Right, Counter_Rotating, Fore",
    "Crossplane, Left, Counter_Rotating, Fore",
    "Crossplane, Right, Counter_Rotating, Aft",
    "Crossplane, Left, Counter_Rotating, Aft",
};

// Access denial cause, bits 0-3 of the access decision; codes below 9 mean no denial.
constexpr const char* access_denial_cause_names[] = {
    "none", "none", "none", "none", "none", "none", "none", "none", "none",
    "access guard timer expiration",
    "protocol error",
    "insufficient resources",
    "subscriber parameter unknown",
    "indetirminable location",
    "restricted area",
    "cause unknown",
};

// Indexed by the value taken from the octet that follows the teleservice identifier. The caller
// prints "unknown" for any value of 4 or more, so the index stays inside these four names.
constexpr const char* teleservice_support_names[] = {"none supported", "TS11 only supported", "TS12 only supported",
                                                     "TS11 and TS12 both supported"};

// The fixed part ends with the frame number at octets 25-28, so the first optional element can
// start at octet 29.
constexpr size_t ACC_REQ_FIXED_OCTETS = 29;
// Octet 0 is the disposition and the denial cause, and octets 1-20 are the geolocation calculation
// data, so optional elements start at octet 21.
constexpr size_t ACC_DECISION_FIXED_OCTETS = 21;
// When the reason taken from octet 0 equals this, the whole content is decoded as an SBM message.
constexpr uint8_t REASON_SBM = 2;

// Each optional element of the access request is recognized by its first octet equal to one of
// these values.
constexpr uint8_t IEI_ERGC = 0x6D, IEI_LLA = 0x68, IEI_VBI = 0x69, IEI_GEOLOCATION = 0x1C, IEI_BEAMS = 0x6C;
// The terminal type is recognized by comparing only part of its octet. The same octet also carries
// the value, so the element is one octet long.
constexpr uint8_t NIBBLE_TERMINAL_TYPE = 0x8;
// Identifiers of the access decision's optional elements. They are tried in the order of the
// calls, not in numeric order.
constexpr uint8_t IEI_LAC = 0x04, IEI_SCA = 0x61, IEI_REREG_DISTANCE = 0x19, IEI_REREG_ERROR = 0x1A,
                  IEI_ATTACH_PROBABILITY = 0x18, IEI_GRID_CODE = 0x1B;
// The teleservice element is matched on part of its identifying octet only, like the terminal
// type.
constexpr uint8_t NIBBLE_TELESERVICE = 0xA;

// The longest text of one channel option entry (three lines).
constexpr size_t CHAN_OPT_ENTRY_MAX = 160;

// n octets from p as "%02X " each.
void spaced_hex(const Rec& r, const uint8_t* p, size_t n, char* text, size_t size) {
    // The loop writes a "%02X " entry only while at least four characters remain, which leaves
    // room for three characters and the terminator. A buffer of 3n+1 characters therefore holds
    // exactly n entries, and a smaller one keeps only whole entries. If n is 0, the text is just
    // the empty string set on the next line.
    size_t at = 0;
    text[0] = '\0';
    for (size_t i = 0; i < n && at + 3 < size; ++i) {
        at += static_cast<size_t>(std::snprintf(text + at, size - at, "%02X ", static_cast<unsigned>(r.u8_at(p, i))));
    }
}

// Location area code element (2 octets): an 11-bit code and the MSC/VLR identity.
void print_location_code(const uint8_t* p, Rec& r, bool service_area) {
    const uint8_t o0 = r.u8_at(p, 0);
    // The code is the low 3 bits of octet 0 followed by all of octet 1, giving 11 bits. The
    // MSC/VLR identity is the top 5 bits of octet 0. Example: octets 0x2D 0x10 give code 0x510
    // (1296) and identity 5.
    const unsigned code = static_cast<unsigned>((o0 & 0x07) << 8 | r.u8_at(p, 1));
    const unsigned msc = o0 >> 3;
    // The flag changes only the labels and the trailing blanks. The decoding of the two octets is
    // the same in both cases.
    if (service_area) {
        r.print("    SCA Identifacation = %d (0x%03X) \n", code, code);
        r.print("    MSC/VLR ID = %d (0x%02X) \n", msc, msc);
    } else {
        r.print("    Location Code = %d (0x%03X)\n", code, code);
        r.print("    MSC/VLR ID = %d (0x%02X)\n", msc, msc);
    }
}

// Location grid code (5 octets): three signed coordinates in units of 4 km.
void print_grid_code(const uint8_t* p, Rec& r) {
    const uint8_t o1 = r.u8_at(p, 1);
    const int x = static_cast<int8_t>(r.u8_at(p, 0)) * 16 + hi(o1);
    int y = lo(o1) << 8 | r.u8_at(p, 2);
    // Y is a 12-bit two's-complement value, and bit 11 is its sign. Example: 0xFFF becomes -1 and
    // 0x800 becomes -2048.
    if (y & 0x800) y -= 0x1000;
    const int z = static_cast<int8_t>(r.u8_at(p, 3)) * 16 + hi(r.u8_at(p, 4));
    r.print("Location Grid Code: \n");
    // Each coordinate is in units of 4 km, so a raw value of -3 prints as -12 km.
    r.print("    X coord = %d km\n", x * 4);
    r.print("    Y coord = %d km\n", y * 4);
    r.print("    Z coord = %d km\n", z * 4);
}

int s24(const Rec& r, const uint8_t* p) {
    // Three octets are read big-endian, and bit 23 is the sign. Example: 0xFFFFFE gives -2 and
    // 0x800000 gives -8388608.
    int v = r.u8_at(p, 0) << 16 | r.u8_at(p, 1) << 8 | r.u8_at(p, 2);
    return (v & 0x800000) ? v - 0x1000000 : v;
}

// The hi part is weighted by ten and the lo part is added. Nothing checks either part.
int bcd2(uint8_t octet) { return hi(octet) * 10 + lo(octet); }

// ---- Optional elements of the access request; each returns its size in octets ----

size_t print_ergc(const uint8_t* e, Rec& r) {
    r.print("Known Geolocation Data - ERGC:\n");
    // The three coordinates sit at element octets 1-3, 4-6 and 7-9, after the identifying octet.
    // The error octet is at 10, so the element is 11 octets long. The returned size moves the
    // caller on to the next element.
    r.print("    ERGC X Coordinate = %d\n", s24(r, r.advance(e, 1)));
    r.print("    ERGC Y Coordinate = %d\n", s24(r, r.advance(e, 4)));
    r.print("    ERGC Z Coordinate = %d\n", s24(r, r.advance(e, 7)));
    const uint8_t error = r.u8_at(e, 10);
    r.print("    ERGC Error Data = %d.%d\n", hi(error), lo(error));
    return 11;
}

size_t print_lla(const uint8_t* e, Rec& r) {
    // o(i) skips the identifying octet, so o(0) is element octet 1. o(0) through o(10) plus the
    // identifier make the 12 octets returned below.
    auto o = [&](size_t i) { return r.u8_at(e, 1 + i); };
    r.print("Known Geolocation Data - LLA:\n");
    const int lat_thousandths = hi(o(2)) * 100 + lo(o(2)) * 10 + hi(o(3));
    r.print("    LLA Latitude Coordinate = %d degrees %d.%d minutes\n", bcd2(o(0)), bcd2(o(1)),
            lat_thousandths);
    // Octet o(3) has several jobs. Part of it finishes the latitude's thousandths, bit 0x04 is the
    // latitude sign, and bit 0x01 is the longitude sign.
    if (o(3) & 0x04) {
        r.print("    LLA Latitude Sign = South (%d) \n", 1);
    } else {
        r.print("    LLA Latitude Sign = North (%d) \n", 0);
    }
    const int lon_degrees = hi(o(4)) * 100 + lo(o(4)) * 10 + hi(o(5));
    const int lon_minutes = lo(o(5)) * 10 + hi(o(6));
    const int lon_thousandths = lo(o(6)) * 100 + hi(o(7)) * 10 + lo(o(7));
    r.print("    LLA Longitude Coordinate = %d degrees %d.%d minutes\n", lon_degrees, lon_minutes,
            lon_thousandths);
    if (o(3) & 0x01) {
        r.print("    LLA Longitude Sign = West (%d) \n", 1);
    } else {
        r.print("    LLA Longitude Sign = East (%d) \n", 0);
    }
    // The altitude is signed and big-endian, at element octets 9-10, which are o(8) and o(9).
    r.print("    LLA Altitude Coordinate = %d meters\n", r.be16s_at(r.advance(e, 9)));
    r.print("    LLA Error Data = %d.%d\n", hi(o(10)), lo(o(10)));
    return 12;
}

size_t print_vbi(const uint8_t* e, Rec& r) {
    // The six octets after the identifier are printed raw, one per line. Together with the
    // identifier they make the 7 octets returned below.
    r.print("VBI Velocity Data (high part) = %d\n", r.u8_at(e, 1));
    r.print("VBI Velocity Data (low part) = %d\n", r.u8_at(e, 2));
    r.print("VBI Bearing Data (high part) = %d\n", r.u8_at(e, 3));
    r.print("VBI Bearing Data (low part) = %d\n", r.u8_at(e, 4));
    r.print("VBI Inclination  Data (high part) = %d\n", r.u8_at(e, 5));
    r.print("VBI Inclination Data (low part) = %d\n", r.u8_at(e, 6));
    return 7;
}

// Twenty geolocation calculation octets from p, ten to a line; the access request and the access
// decision spell the label differently ("bytes", "Bytes").
void print_geolocation_bytes(const uint8_t* p, Rec& r, const char* label) {
    // Sized for exactly ten "%02X " entries plus the terminator. The buffer is refilled for the
    // second half.
    char text[3 * 10 + 1];
    spaced_hex(r, p, 10, text, sizeof text);
    r.print("    %s 01 - 10 = %s\n", label, text);
    spaced_hex(r, r.advance(p, 10), 10, text, sizeof text);
    r.print("    %s 11 - 20 = %s\n", label, text);
}

size_t print_geolocation_calculation(const uint8_t* e, Rec& r) {
    r.print("Geolocation Calculation Data: \n");
    r.print("    Geolocation Filter Parameter Data:\n");
    print_geolocation_bytes(r.advance(e, 1), r, "bytes");
    // The size is the identifying octet plus the twenty data octets.
    return 21;
}

size_t print_terminal_type(const uint8_t* e, Rec& r) {
    r.print("Terminal Type Value = %d\n", lo(r.u8_at(e)));
    return 1;
}

// Candidate beam power measurements: a count of octets, two per entry. An entry is printed only when
// both its octets lie inside the count and inside the message, so an odd count or a count running
// past the message ends the list without reading beyond either.
size_t print_beams(const uint8_t* e, Rec& r, size_t left) {
    // count is the number of entry octets after the two header octets. left is the number of
    // octets from e to the end of the content. Example: count 5 and left 20 print the entries at 0
    // and 2, then stop, because the fifth octet has no partner.
    const uint8_t count = r.u8_at(e, 1);
    r.print("Candidate Beam Power Measurements: \n");
    r.print("    Length = %d\n", count);
    for (size_t at = 0; at + 2 <= count && 2 + at + 2 <= left; at += 2) {
        const uint8_t o0 = r.u8_at(e, 2 + at), o1 = r.u8_at(e, 3 + at);
        // The beam ID takes the top two bits of the second octet as its lowest two bits. The power
        // density is the low six bits of that octet.
        r.print("    Beam ID = %d\n", lo(o0) * 4 + (o1 >> 6));
        r.print("    Candidate SV Location = %s (%d)\n",
                hi(o0) < 11 ? candidate_sv_location_names[hi(o0)] : "unknown", hi(o0));
        r.print("    Beam Average Power Density = %d\n", o1 & 0x3F);
    }
    // The size counts the whole announced list even when the loop stopped early. No element is
    // tried after this one, so that size never places another element.
    return 2 + size_t{count};
}

}  // namespace

void Prim_RrPeerToPeer_AccReqParser(const uint8_t* content, Rec& r, uint16_t length) {
    // Prints the length passed in. The octets used below are measured from the record instead, and
    // the two can differ.
    r.print("size = %d\n", length);
    // This is the distance from content to the record's end. It bounds the optional elements and
    // is passed as the SBM decoder's length.
    const size_t octets = r.remaining(content);
    const uint8_t o0 = r.u8_at(content);
    const uint8_t reason = static_cast<uint8_t>(hi(o0));
    // For SBM, the whole content, octet 0 included, goes to the SBM decoder. Nothing of this
    // message's own layout is printed.
    if (reason == REASON_SBM) {
        Prim_Sbm_ArmParser(content, r, static_cast<uint16_t>(octets));
        return;
    }
    if (const char* name = code_name(reason_for_access_string, reason, nullptr)) {
        r.print("Reason For Access = %s (0x%02X)\n", name, reason);
    } else {
        r.print("Reason For Access = unknown (0x%02X)\n", reason);
    }
    r.print("ZTU Power Class = %d dB\n", lo(o0));
    print_access_code(content, r);

    // Each of octets 4-7 becomes two hex characters, lo part first, then a blank. The 13-character
    // buffer holds exactly these four entries, and it is reused below for the master version
    // number.
    char text[3 * 4 + 1];
    for (size_t i = 0; i < 4; ++i) {
        const uint8_t octet = r.u8_at(content, 4 + i);
        std::snprintf(text + 3 * i, sizeof text - 3 * i, "%01X%01X ", static_cast<unsigned>(lo(octet)),
                      static_cast<unsigned>(hi(octet)));
    }
    r.print("TMSI = %s\n", text);
    r.print("LAC \n");
    // The fixed layout continues as follows: location code at 8-9, service control area at 10-11,
    // master version number at 12-15, grid code at 16-20, Doppler at 21-22, timing at 23-24 and
    // frame number at 25-28.
    print_location_code(r.advance(content, 8), r, false);
    r.print("Service Control Area  \n");
    print_location_code(r.advance(content, 10), r, true);
    spaced_hex(r, r.advance(content, 12), 4, text, sizeof text);
    r.print("Parameter Master Version Number = %s\n", text);
    print_grid_code(r.advance(content, 16), r);
    r.print("ZTU Geolocation Measurement Data:  \n");
    // The Doppler value is signed and counted in steps of 10 Hz, so a raw -5 prints as -50 Hz.
    r.print("    Doppler Advance Value = %d Hz\n", r.be16s_at(r.advance(content, 21)) * 10);
    r.print("    Timing Advance Value = %d usec\n", r.be16_at(r.advance(content, 23)));
    r.print("ZTU Frame Number = %08x\n", r.be32_at(r.advance(content, 25)));

    // Optional elements, each tried once in this order, each only while content octets remain.
    size_t at = ACC_REQ_FIXED_OCTETS;
    // The element is tried only while an octet remains. On a match, at moves past the element's
    // returned size. On a mismatch, at stays put, so the next candidate tests the same octet. An
    // element that arrives after a later one in this order is never recognized. An element's own
    // octets are not checked against the end, so octets the message lacks read as 0.
    auto element = [&](auto matches, auto print) {
        if (at >= octets) return;
        const uint8_t* e = r.advance(content, at);
        if (matches(r.u8_at(e))) at += print(e);
    };
    element([](uint8_t t) { return t == IEI_ERGC; }, [&](const uint8_t* e) { return print_ergc(e, r); });
    element([](uint8_t t) { return t == IEI_LLA; }, [&](const uint8_t* e) { return print_lla(e, r); });
    element([](uint8_t t) { return t == IEI_VBI; }, [&](const uint8_t* e) { return print_vbi(e, r); });
    element([](uint8_t t) { return t == IEI_GEOLOCATION; },
            [&](const uint8_t* e) { return print_geolocation_calculation(e, r); });
    // Only part of the octet is compared, so every octet in that range is taken as the terminal
    // type.
    element([](uint8_t t) { return hi(t) == NIBBLE_TERMINAL_TYPE; },
            [&](const uint8_t* e) { return print_terminal_type(e, r); });
    // octets - at is computed while at still holds this element's offset. at < octets was just
    // checked, so the subtraction cannot wrap.
    element([](uint8_t t) { return t == IEI_BEAMS; },
            [&](const uint8_t* e) { return print_beams(e, r, octets - at); });
}

void Prim_RrPeerToPeer_AccDecisionNotifyParser(const uint8_t* content, Rec& r,
                                               uint16_t length) {
    // The line end is followed by a blank, which leads the next line.
    r.print("size = %d\n ", length);
    // The optional elements below are bounded by this record distance, not by the length that was
    // printed.
    const size_t octets = r.remaining(content);
    const uint8_t o0 = r.u8_at(content);
    if (const char* name = code_name(access_disposition_indicator_string, static_cast<uint8_t>(hi(o0)), nullptr)) {
        r.print("Access Disposition Indicator =  %s\n", name);
    } else {
        r.print("Access Disposition Indicator = unknown \n");
    }
    r.print("Access Denial Cause Code = %s\n", access_denial_cause_names[lo(o0)]);
    r.print("Geolocation Calculation Data: \n");
    // These are octets 1-20, with the label spelled "Bytes".
    print_geolocation_bytes(r.advance(content, 1), r, "Bytes");

    // This uses the same try-once, in-order element rule as the access request, starting after
    // octet 20.
    size_t at = ACC_DECISION_FIXED_OCTETS;
    auto element = [&](auto matches, auto print) {
        if (at >= octets) return;
        const uint8_t* e = r.advance(content, at);
        if (matches(r.u8_at(e))) at += print(e);
    };
    // The element is the identifier plus the two-octet location code, 3 octets in all.
    element([](uint8_t t) { return t == IEI_LAC; },
            [&](const uint8_t* e) {
                r.print("LAC:\n");
                print_location_code(r.advance(e, 1), r, false);
                return size_t{3};
            });
    element([](uint8_t t) { return t == IEI_SCA; },
            [&](const uint8_t* e) {
                r.print("Service Control Area  \n");
                print_location_code(r.advance(e, 1), r, true);
                return size_t{3};
            });
    // The manual registration indicator has no identifying octet: the next octet is it.
    element([](uint8_t) { return true; },
            [&](const uint8_t* e) {
                switch (lo(r.u8_at(e))) {
                    case 0: r.print("Manual Registration-Enabled Indicator = enabled\n"); break;
                    case 1: r.print("Manual Registration-Enabled Indicator = disabled\n"); break;
                    default: r.print("Manual registration = unknown\n"); break;
                }
                return size_t{1};
            });
    element([](uint8_t t) { return t == IEI_REREG_DISTANCE; },
            [&](const uint8_t* e) {
                // The raw octet is multiplied by 30. Example: 10 prints as 300.
                r.print("Reregistration Distance = %d\n", r.u8_at(e, 1) * 30);
                return size_t{2};
            });
    element([](uint8_t t) { return t == IEI_REREG_ERROR; },
            [&](const uint8_t* e) {
                // The raw octet is multiplied by 3. Example: 7 prints as 21.
                r.print("Reregistration Error = %d\n", r.u8_at(e, 1) * 3);
                return size_t{2};
            });
    element([](uint8_t t) { return t == IEI_ATTACH_PROBABILITY; },
            [&](const uint8_t* e) {
                // The 0-255 octet is scaled to a percentage with integer division. Example: 255
                // prints 100, and 128 prints 50 (12800/255 truncated).
                r.print("Attach Enabled probability = %d \n", r.u8_at(e, 1) * 100 / 255);
                return size_t{2};
            });
    element([](uint8_t t) { return t == IEI_GRID_CODE; },
            [&](const uint8_t* e) {
                // The grid code follows its identifier, so the element is 1 + 5 = 6 octets.
                print_grid_code(r.advance(e, 1), r);
                return size_t{6};
            });
    element([](uint8_t t) { return hi(t) == NIBBLE_TELESERVICE; },
            [&](const uint8_t* e) {
                const int value = lo(r.u8_at(e, 1));
                r.print("Teleservice Support Parameter Value =                                %s\n",
                        value < 4 ? teleservice_support_names[value] : "unknown");
                return size_t{2};
            });
}

void Prim_RrPeerToPeer_GsmPageRespParser(const uint8_t* content, Rec& r, uint16_t) {
    const uint8_t o0 = r.u8_at(content);
    r.print("Spare Half Octet = %d\n", hi(o0));
    r.print("cipher key seq num = %d\n", lo(o0));
    r.print("ZTU Classmark: \n");
    // The classmark length is printed only. Octets 2-4 are always read as the classmark, whatever
    // the length says.
    r.print("    Length = %d\n", r.u8_at(content, 1));

    uint8_t b = r.u8_at(content, 2);
    const int power = b & 0x07;
    // Power values 0-4 print as classes 1-5. Example: 2 prints "class 3 (2)". Values 5-7 print
    // raw.
    if (power <= 4) {
        r.print("    RF Power Capablity = class %d (%d)\n", power + 1, power);
    } else {
        r.print("    RF Power Capablity = %d\n", power);
    }
    // Bits 3-4 choose both the A5/1 line and the line after it. The revision level (bits 5-7) is
    // printed only when this value is 2 or 3.
    const int f = (b >> 3) & 0x03;
    if (f == 1) {
        r.print("    A5/1 = Not Available (%d)\n", f);
    } else {
        r.print("    A5/1 = (%d)\n", f);
    }
    if (f == 0) {
        r.print("    A5/2 = Phase 1 (%d)\n", f);
    } else if (f == 1) {
        r.print("    A5/2 = Phase 2 (%d)\n", f);
    } else {
        r.print("    Revision Level = %d\n", b >> 5);
    }

    b = r.u8_at(content, 3);
    // The octet exceeds 31 exactly when bits 5-7 are not all zero. Those three bits are printed in
    // either case.
    if (b > 31) {
        r.print("    Frequency Capability = (%d)\n", b >> 5);
    } else {
        r.print("    Frequency Capability = For Future use (%d)\n", b >> 5);
    }
    const int s = b * 8;
    if (s == 0) {
        r.print("    Short Message Capability = Not Present (%d)\n", s);
    } else if (s == 1) {
        r.print("    Short Message Capability = Present (%d)\n", s);
    } else {
        r.print("    Short Message Capability = %d\n", s);
    }

    b = r.u8_at(content, 4);
    // Bits 0 and 1 of octet 4 give the A5/2 and A5/3 lines. Bits 2-7 together form the classmark 3
    // value.
    if (b & 0x01) {
        r.print("    A5/2 = (%d)\n", 1);
    } else {
        r.print("    A5/2 = Not Available (%d)\n", 0);
    }
    if (b & 0x02) {
        r.print("    A5/3 = (%d)\n", 1);
    } else {
        r.print("    A5/3 = Not Available (%d)\n", 0);
    }
    if (b >> 2) {
        r.print("    Classmark 3 = (%d)\n", b >> 2);
    } else {
        r.print("    Classmark 3 = ZTU capability info N/A (%d)\n", 0);
    }

    // The identity's length is at octet 5, and its type and odd/even bit are at octet 6. The
    // digits fill octets 7 to 5 + length.
    const uint8_t length = r.u8_at(content, 5);
    r.print("Mobile Identity: \n");
    r.print("    Length = %d\n", length);
    const uint8_t o6 = r.u8_at(content, 6);
    const int type = o6 & 0x07;
    switch (type) {
        case 0: r.print("    Type of Identity = No Identity (%d)\n", type); break;
        case 1: r.print("    Type of Identity = IMSI (%d)\n", type); break;
        case 2: r.print("    Type of Identity = IMEI (%d)\n", type); break;
        case 4: r.print("    Type of Identity = TMSI (%d)\n", type); break;
        default: r.print("    Type of Identity = unknown (%d)\n", type); break;
    }
    if (o6 & 0x08) {
        r.print("    Odd/Even Indicator = Odd (%d)\n", 1);
    } else {
        r.print("    Odd/Even Indicator = Even (%d)\n", 0);
    }

    // Octets 7 to 5 + length, low digit first; an identity announced longer than the message ends its
    // digits with the terminated note instead of inventing zeros.
    static const char TERMINATED[] = " *** PRINT TERMINATED DUE TO BAD MSG ***";
    // The largest length, 255, gives octets 7-260, which is 254 octets or 508 characters. That
    // plus the note fits in this buffer.
    char digits[2 * 255 + sizeof TERMINATED];
    char* d = digits;
    const size_t octets = r.remaining(content);
    // A length below 2 leaves no digit octets, so the digits are empty. Example: length 3 with 8
    // content octets prints octet 7, then the note at octet 8. Unlike print_mobile_identity, the
    // upper part of octet 6 is not printed as a digit.
    for (size_t i = 7; i <= size_t{5} + length; ++i) {
        if (i >= octets) {
            for (const char* t = TERMINATED; *t;) *d++ = *t++;
            break;
        }
        const uint8_t v = r.u8_at(content, i);
        *d++ = HEX_DIGITS[lo(v)];
        *d++ = HEX_DIGITS[hi(v)];
    }
    *d = '\0';
    r.print("    Identity Digits = %s\n", digits);
}

void Prim_RrPeerToPeer_ChanOptParser(const uint8_t* content, Rec& r, uint16_t) {
    // Octet 0 counts the entries, and each entry is one octet starting at octet 1.
    const uint8_t count = r.u8_at(content);
    r.print("Channel Options List: \n");
    r.print("    Length = %d\n", count);
    // The list ends with the count or with the message, whichever comes first.
    const size_t octets = r.remaining(content);
    for (size_t i = 1; i <= count && i < octets; ++i) {
        // If room_for reports too little space for an entry of up to CHAN_OPT_ENTRY_MAX
        // characters, TERMINATED_LINE is printed once and the rest of the list is dropped.
        if (!room_for(r, CHAN_OPT_ENTRY_MAX)) {
            r.print("%s", TERMINATED_LINE);
            break;
        }
        const uint8_t o = r.u8_at(content, i);
        // The type is bits 4-5 and the rate is bits 6-7. Two bits always index inside the
        // four-name data_types table. Rates 1 and 2 print as unknown.
        const int option = lo(o), type = (o >> 4) & 0x03, rate = o >> 6;
        if (option == 0) {
            r.print("    Data Type Processing Option Designator = Initial Algorithm (%d)\n", option);
        } else if (option == 15) {
            r.print("    Data Type Processing Option Designator = Test Mode (%d)\n", option);
        } else {
            r.print("    Data Type Processing Option Designator = (%d)\n", option);
        }
        static constexpr const char* data_types[] = {"Signalling Only", "Voice", "Data", "FAX"};
        r.print("   Data Type Designator = %s (%d)\n", data_types[type], type);
        if (rate == 0) {
            r.print("  Channel Rate = 2400 bps (%d)\n", rate);
        } else if (rate == 3) {
            r.print("  Channel Rate = 4800 bps (%d)\n", rate);
        } else {
            r.print("  Channel Rate = unknown (%d)\n", rate);
        }
    }
}

void Prim_RrPeerToPeer_LlEstParser(const uint8_t* content, Rec& r, uint16_t) {
    // The octet has the same layout as a channel option entry, but the option and rate lines show
    // no numbers.
    const uint8_t o = r.u8_at(content);
    r.print("LBP Channel Type:\n");
    switch (lo(o)) {
        case 0: r.print("   Data Type Proccessing Option Designator = Initial Algorithm\n"); break;
        case 15: r.print("   Data Type Proccessing Option Designator = Test Mode\n"); break;
        default: r.print("   Data Type Proccessing Option Designator = unknown\n"); break;
    }
    // Three of the four texts end with a blank after the line end.
    static constexpr const char* data_types[] = {"   Data Type Designator = Signalling Only\n ",
                                                 "   Data Type Designator = Voice\n ",
                                                 "   Data Type Designator = Data\n",
                                                 "   Data Type Designator = FAX\n "};
    // Bits 4-5 give 0-3, which always indexes inside the four texts.
    r.print("%s", data_types[(o >> 4) & 0x03]);
    switch (o >> 6) {
        case 0: r.print("  Channel Rate = 2400 bps\n"); break;
        case 3: r.print("  Channel Rate = 4800 bps\n"); break;
        default: r.print("  Channel Rate = unknown\n"); break;
    }
}

namespace {

// Twelve two-octet version elements from p.
void print_version_list(const uint8_t* p, Rec& r) {
    r.print("Subgroup/Data Set Version Number List:\n");
    // There are twelve entries of two octets each, so the list covers 24 octets from p.
    for (int i = 0; i < 12; ++i) {
        char text[3 * 2 + 1];
        // The 7-character buffer holds exactly two spaced entries.
        spaced_hex(r, r.advance(p, 2 * static_cast<size_t>(i)), 2, text, sizeof text);
        r.print("Element Version Number %d = %s\n", i + 1, text);
    }
}

}  // namespace

// The master version is at octets 0-3, and the version list follows at octets 4-27.
void Prim_RrPeerToPeer_ParamListVerQueryParser(const uint8_t* content, Rec& r, uint16_t) {
    char text[3 * 4 + 1];
    spaced_hex(r, content, 4, text, sizeof text);
    r.print("Parameter Master Version Number = %s\n", text);
    print_version_list(r.advance(content, 4), r);
}

// Octet 0 carries the subgroup, and the version list follows at octets 1-24.
void Prim_RrPeerToPeer_DatasetSubgrpVerQueryParser(const uint8_t* content, Rec& r, uint16_t) {
    const uint8_t o0 = r.u8_at(content);
    r.print("Subgroup Identification Number = %d\n", hi(o0));
    r.print("Spare Half Octet = %d\n", lo(o0));
    print_version_list(r.advance(content, 1), r);
}

void Prim_RrPeerToPeer_ParamListVerRespParser(const uint8_t* content, Rec& r, uint16_t) {
    const uint8_t o0 = r.u8_at(content), o1 = r.u8_at(content, 1);
    // The format prints at most five characters here plus the terminator, so the 8-character
    // buffer has room.
    char text[8];
    std::snprintf(text, sizeof text, "%01X%01X %02X", static_cast<unsigned>(lo(o0)), static_cast<unsigned>(hi(o0)),
                  static_cast<unsigned>(lo(o1)));
    r.print("Pass/Fail Indicator Bits = %s\n", text);
}

void Prim_RrPeerToPeer_DatasetDownloadParser(const uint8_t* content, Rec& r, uint16_t) {
    const uint8_t o0 = r.u8_at(content);
    auto at = [&](size_t i) { return r.u8_at(content, i); };
    r.print("Subgroup Identification Number = %d\n", hi(o0));
    r.print("Data Set Number = %d\n", lo(o0));
    r.print("Data Set:\n");
    r.print("    Length = %d\n", at(1));
    r.print("Data Set: Subgroup 01: \n");
    // The switch tests the whole octet 0, not the data set number alone. Each case reads its own
    // fixed octets (2-6, 7-10, 11 or 12-13), whatever the length printed from octet 1, and octets
    // the message lacks read as 0.
    switch (o0) {
        case 0:
            r.print("    Maximum Acquisitions Attempted = %d\n", at(2));
            r.print("    Random Wait = %d\n", at(3));
            r.print("    Wait For Subscriber = %d\n", at(4));
            r.print("    Wait for Channel Assignment Delay = %d\n", at(5));
            r.print("    Aquisition SS Threshold = %d\n", at(6));
            break;
        case 1:
            r.print("    Integration Time = %d\n", at(7));
            r.print("    Upper Threshold = %d\n", at(8));
            r.print("    Lower Threshold = %d\n", at(9));
            r.print("    Max Reduction = %d\n", at(10));
            break;
        case 2:
            r.print("    Loss of Channel Time Out = %d\n", at(11));
            break;
        case 3:
            r.print("    Min Time Between Hand-offs = %d\n", at(12));
            r.print("    Volunteer Handoff Comparison Threshold = %d\n", at(13));
            break;
        default:
            break;
    }
}
