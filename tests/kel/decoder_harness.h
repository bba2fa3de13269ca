// Runs single primitives through the dispatcher in-process, for decoder tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "parse_interfaces.h"
#include "session.h"

namespace kel_test {

// The state the in-process decodes run in: options, carried values, filter and record text. Each
// decode starts from fresh options and carried values; the filter stays as a test sets it.
inline Session& session() {
    static const std::unique_ptr<Session> s = std::make_unique<Session>();
    return *s;
}
inline RunState& run_state() { return session().run; }
inline Filter& filter() { return session().filter; }

// Switches one primitive on in the decodes' filter for the guard's life, then back as it was.
class PrimSwitchedOn {
public:
    PrimSwitchedOn(unsigned interface_id, unsigned prim_id)
        : interface_id_(interface_id), prim_id_(prim_id), was_on_(filter().prim_on(interface_id, prim_id)) {
        filter().set_prim(interface_id, prim_id, true);
    }
    ~PrimSwitchedOn() { filter().set_prim(interface_id_, prim_id_, was_on_); }
    PrimSwitchedOn(const PrimSwitchedOn&) = delete;
    PrimSwitchedOn& operator=(const PrimSwitchedOn&) = delete;

private:
    unsigned interface_id_, prim_id_;
    bool was_on_;
};

// A primitive of `body`, placed exactly at the end of its own allocation, so ASan catches any read past it.
inline std::vector<uint8_t> make_prim(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> prim(12 + body.size());
    prim[0] = interface_id;
    prim[1] = prim_id;
    prim[2] = static_cast<uint8_t>(body.size() & 0xFF);
    prim[3] = static_cast<uint8_t>(body.size() >> 8);
    if (!body.empty()) std::memcpy(prim.data() + 12, body.data(), body.size());
    return prim;
}

// Fresh options and carried values, no hooks, empty text; the filter stays.
inline Session& fresh_session() {
    Session& s = session();
    s.opt = Options{};
    s.run.reset();
    s.run.hooks = ReportHooks{};
    s.text.clear();
    s.text.fatal = nullptr;
    return s;
}

// The text printed so far into the decodes' record text.
inline std::string text() { return std::string(session().text.text, session().text.len); }

// A record context over a whole primitive with the session's options and carried values, printing into
// its record text (emptied first).
inline Rec context_for(const std::vector<uint8_t>& prim) {
    Session& s = session();
    s.text.clear();
    return Rec(prim.data(), prim.data() + prim.size(), s.opt, s.run, s.text);
}

// The dispatcher's text for a primitive the caller built (header bytes of its choice); "" when filtered.
inline std::string decode_prim(const std::vector<uint8_t>& prim) {
    if (parse_message(session(), prim.data()) == 0) return "";
    return text();
}

// The text of one primitive as the dispatcher builds it (header line, dump, decoder lines), without the
// sequence-number line. `setup` may change the options (taking Options&), the carried values (taking
// RunState&) or both and the hooks (taking Session&) before the primitive is parsed.
template <typename Setup>
std::string decode_with(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body, Setup setup) {
    Session& s = fresh_session();
    if constexpr (std::is_invocable_v<Setup, Session&>) {
        setup(s);
    } else if constexpr (std::is_invocable_v<Setup, Options&>) {
        setup(s.opt);
    } else {
        setup(s.run);
    }
    return decode_prim(make_prim(interface_id, prim_id, body));
}

inline std::string decode(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    return decode_with(interface_id, prim_id, body, [](Options&) {});
}

// Decoder lines only: the text after the header line and the dump line.
inline std::string decoder_lines(const std::string& text) {
    size_t first = text.find('\n');
    if (first == std::string::npos) return "";
    size_t second = text.find('\n', first + 1);
    return second == std::string::npos ? "" : text.substr(second + 1);
}

// Bytes from a hex string: "01 02 0A0B".
inline std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char c : text) {
        int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (v < 0) continue;
        if (hi < 0) { hi = v; } else { out.push_back(static_cast<uint8_t>(hi << 4 | v)); hi = -1; }
    }
    return out;
}

}  // namespace kel_test
