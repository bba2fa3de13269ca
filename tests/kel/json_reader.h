// A strict reader of one JSON text (RFC 8259, UTF-8), for checking kel's JSON Lines in tests and
// in the fuzz target without trusting kel's own writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace json_reader {

// A parsed JSON value, with only the fields of its kind filled: text for a string or number,
// boolean for a Bool, items for an array, keys and values for an object. A null leaves kind at its
// default of Null and every field empty, so a reused Value must be fresh.
struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a string's characters (UTF-8), or a number as written
    std::vector<Value> items;
    // An object's members in the order written: keys[i] names values[i]. (A vector of pairs would
    // need Value complete here.)
    std::vector<std::string> keys;
    std::vector<Value> values;

    // Linear search in written order, so with a duplicate key (object does not reject one) the
    // first occurrence wins; nullptr when the key is missing or the value is not an object, since
    // keys is then empty.
    const Value* get(std::string_view key) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &values[i];
        return nullptr;
    }
    bool has(std::string_view key) const { return get(key) != nullptr; }
    // A member's string, or "<absent>".
    std::string str(std::string_view key) const {
        const Value* v = get(key);
        return v && v->kind == Kind::String ? v->text : "<absent>";
    }
    // A member's integer; -999999 when absent or not a number.
    long long num(std::string_view key) const {
        // Converts the number's text as written; for "7" this gives 7, and a missing or non-number
        // member gives the -999999 sentinel.
        const Value* v = get(key);
        return v && v->kind == Kind::Number ? std::stoll(v->text) : -999999;
    }
};

// Parses one JSON text in a single forward pass over a view it does not own. i_ is the read
// position that every step advances, and error_ keeps the message of the first step that fails.
// The text must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view text) : t_(text) {}
    // The whole text as one value; false with `error` set when it is not exactly one valid value.
    bool read(Value& out, std::string& error) {
        // Leading and trailing whitespace is allowed around the single value, but nothing else may
        // follow it.
        blanks();
        if (!value(out, 0)) {
            // i_ is where the failing step stopped, so the reported offset points at or just past
            // the offending character.
            error = error_ + " at " + std::to_string(i_);
            return false;
        }
        blanks();
        if (i_ != t_.size()) {
            error = "text after the value at " + std::to_string(i_);
            return false;
        }
        return true;
    }

private:
    std::string_view t_;
    size_t i_ = 0;
    std::string error_;

    // Returns false so that a step can report and fail in one statement. The stack unwinds at
    // once, so error_ keeps the innermost reason.
    bool fail(const char* why) {
        error_ = why;
        return false;
    }
    // Only JSON's four whitespace characters (space, tab, line feed, carriage return) are skipped.
    void blanks() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool literal(std::string_view word) {
        // substr clamps at the end of the text, so a cut-off "tru" compares unequal and fails
        // instead of reading past the end.
        if (t_.substr(i_, word.size()) != word) return fail("bad literal");
        i_ += word.size();
        return true;
    }
    bool value(Value& v, int depth) {
        // depth counts the arrays and objects that enclose the value, so at most 65 levels nest
        // before "too deep".
        if (depth > 64) return fail("too deep");
        if (i_ >= t_.size()) return fail("end of text");
        const char c = t_[i_];
        if (c == '{') return object(v, depth);
        if (c == '[') return array(v, depth);
        if (c == '"') {
            v.kind = Value::Kind::String;
            return string(v.text);
        }
        if (c == 't' || c == 'f') {
            v.kind = Value::Kind::Bool;
            v.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') return literal("null");
        // Any other leading character goes to number, which reports "bad number" for input such as
        // 'x' or '+'.
        return number(v);
    }
    bool number(Value& v) {
        const size_t start = i_;
        auto digits = [&] {
            const size_t from = i_;
            while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
            return i_ > from;
        };
        if (i_ < t_.size() && t_[i_] == '-') ++i_;
        // A leading 0 is taken alone, so "01" parses as 0 and the leftover "1" then fails in the
        // caller as text after the value or a missing separator.
        if (i_ < t_.size() && t_[i_] == '0') ++i_;
        else if (!digits()) return fail("bad number");
        if (i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            // A fraction or exponent marker must be followed by at least one digit: "1." and "1e"
            // both fail.
            if (!digits()) return fail("bad fraction");
        }
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
            if (!digits()) return fail("bad exponent");
        }
        v.kind = Value::Kind::Number;
        // The number is kept as its original text, not converted, so "1.50" and "1.5" stay
        // distinct.
        v.text = std::string(t_.substr(start, i_ - start));
        return true;
    }
    // Encodes a code point as one to four UTF-8 bytes. Callers have already rejected lone
    // surrogates, and a pair combines to at most 0x10FFFF, so the four-byte branch never
    // overflows.
    static void put_utf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(uint32_t& cp) {
        // Checks that all four digits are present before reading any, so i_ never passes the end.
        if (i_ + 4 > t_.size()) return fail("short \\u escape");
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = t_[i_++];
            const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (d < 0) return fail("bad \\u escape");
            cp = cp << 4 | static_cast<uint32_t>(d);
        }
        return true;
    }
    // One UTF-8 character of the raw text, checked as strictly as a conforming decoder does.
    bool raw_character(std::string& out) {
        const auto* s = reinterpret_cast<const unsigned char*>(t_.data());
        const unsigned c = s[i_];
        // The lead byte gives the length. 0x80-0xC1 (continuation bytes and overlong two-byte
        // leads) and 0xF5 and above map to 0 and fail.
        size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i_ + n > t_.size()) return fail("invalid UTF-8");
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n; ++k) {
            if ((s[i_ + k] & 0xC0) != 0x80) return fail("invalid UTF-8");
            cp = cp << 6 | (s[i_ + k] & 0x3F);
        }
        // least[n] is the smallest code point that needs n bytes. E0 80 80 decodes to 0 < 0x800
        // and is rejected as overlong, and ED A0 80 decodes to the surrogate 0xD800 and is
        // rejected too.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail("invalid UTF-8");
        // The raw bytes are copied unchanged once they are proven valid.
        out.append(t_.substr(i_, n));
        i_ += n;
        return true;
    }
    bool string(std::string& out) {
        ++i_;  // the opening quote
        for (;;) {
            if (i_ >= t_.size()) return fail("open string");
            const unsigned char c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            // Raw characters below 0x20 must be escaped in JSON, so even an unescaped tab fails
            // here.
            if (c < 0x20) return fail("control character in string");
            if (c != '\\') {
                if (!raw_character(out)) return false;
                continue;
            }
            if (++i_ >= t_.size()) return fail("open escape");
            const char e = t_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp;
                    if (!hex4(cp)) return false;
                    // A low surrogate may only follow a high one, never start a pair.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone low surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low;
                        if (t_.substr(i_, 2) != "\\u") return fail("lone high surrogate");
                        i_ += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    put_utf8(out, cp);
                    break;
                }
                default:
                    return fail("bad escape");
            }
        }
    }
    bool array(Value& v, int depth) {
        v.kind = Value::Kind::Array;
        ++i_;
        blanks();
        // An empty array is handled before the loop, so "[,]" and "[1,]" both fail: the value
        // after a comma finds ']' and fails as a bad number.
        if (i_ < t_.size() && t_[i_] == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            // The element is appended before it is parsed, so a failed parse leaves a partial last
            // item. Callers must ignore out when read returns false.
            v.items.emplace_back();
            blanks();
            if (!value(v.items.back(), depth + 1)) return false;
            blanks();
            if (i_ >= t_.size()) return fail("open array");
            if (t_[i_] == ']') {
                ++i_;
                return true;
            }
            if (t_[i_++] != ',') return fail("expected , in array");
        }
    }
    bool object(Value& v, int depth) {
        v.kind = Value::Kind::Object;
        ++i_;
        blanks();
        if (i_ < t_.size() && t_[i_] == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            blanks();
            if (i_ >= t_.size() || t_[i_] != '"') return fail("expected a key");
            std::string key;
            if (!string(key)) return false;
            blanks();
            if (i_ >= t_.size() || t_[i_++] != ':') return fail("expected :");
            blanks();
            // Key and slot are pushed together before the value parses, which keeps keys[i] paired
            // with values[i]. Duplicate keys are all kept.
            v.keys.push_back(std::move(key));
            v.values.emplace_back();
            if (!value(v.values.back(), depth + 1)) return false;
            blanks();
            if (i_ >= t_.size()) return fail("open object");
            if (t_[i_] == '}') {
                ++i_;
                return true;
            }
            if (t_[i_++] != ',') return fail("expected , in object");
        }
    }
};

// The Reader is a temporary over the caller's view, so text only needs to live for the call.
inline bool parse(std::string_view text, Value& out, std::string& error) { return Reader(text).read(out, error); }

}  // namespace json_reader
