/*
 * Turns a command line into ToolSettings in two passes. tokenize splits the text into option
 * tokens (a dash and one character, with a whole "--help" read as -h) and word tokens with their
 * double quotes removed. parse_command_line then walks the tokens in order, and -b, -p and -d each
 * take the word right after them as their argument. The first error ends both passes with its
 * message, so settings hold only what came before it. usage_text builds the -h text from the rate
 * table. join_arguments does the reverse of tokenize: it rebuilds one line from argv and quotes
 * where needed so that each argument comes back as one word.
 */
#include "CommandLine.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

bool is_separator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The cast to unsigned char keeps isalnum defined for bytes above 127.
bool is_option_letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '?'; }

struct Token {
    bool option = false;
    char letter = 0;    // option letter
    std::string word;   // word text, quotes removed
};

// quoted_char("Illegal option ", '%') gives: Illegal option '%'.
std::string quoted_char(const char* lead, char c) { return std::string(lead) + "'" + c + "'"; }

// Splits the line into options and words; false with the error text on a malformed line.
bool tokenize(std::string_view text, std::vector<Token>& tokens, std::string& error) {
    size_t i = 0;
    while (i < text.size()) {
        if (is_separator(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '-') {
            constexpr std::string_view long_help = "--help";
            const size_t after = i + long_help.size();
            // "--help" counts only when followed by a separator or the end. "--helpme" falls
            // through and fails as Illegal option '-'.
            if (text.substr(i, long_help.size()) == long_help && (after == text.size() || is_separator(text[after]))) {
                tokens.push_back(Token{true, 'h', {}});
                i = after;
                continue;
            }
            // A lone dash, or a dash before a blank, has no letter to read.
            if (i + 1 >= text.size() || is_separator(text[i + 1])) {
                error = quoted_char("Missing option after ", '-');
                return false;
            }
            if (!is_option_letter(text[i + 1])) {
                error = quoted_char("Illegal option ", text[i + 1]);
                return false;
            }
            tokens.push_back(Token{true, text[i + 1], {}});
            // "-ab" gives option a and then the word "b", not -a -b. "-b9600" gives -b followed by
            // the word 9600, which then serves as its argument.
            i += 2;  // whatever follows the letter starts a new token
            continue;
        }
        Token token;
        bool quoted = false;
        // A quote toggles quoting anywhere in a word, and separators inside quotes stay in the
        // word: a"b c"d gives the one word "ab cd". An empty "" still gives a word, with empty
        // text.
        while (i < text.size() && (quoted || !is_separator(text[i]))) {
            if (text[i] == '"') {
                quoted = !quoted;
            } else {
                // The check runs before each push, so a word may hold WORD_MAX characters and one
                // more fails.
                if (token.word.size() >= static_cast<size_t>(WORD_MAX)) {
                    error = "Command line word longer than 999 characters";
                    return false;
                }
                token.word.push_back(text[i]);
            }
            ++i;
        }
        if (quoted) {
            error = "Closing quote missing on the command line";
            return false;
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

// A word of decimal digits only; nullopt otherwise (or when far too long to be meaningful).
std::optional<long> decimal(const Token& token) {
    // Nine digits at most keeps the value at 999,999,999 or below, which fits even a 32-bit long.
    // Leading zeros pass, so "09600" reads as 9600. An option token never counts as a number.
    if (token.option || token.word.empty() || token.word.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : token.word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

bool parse_command_line(std::string_view text, ToolSettings& settings, std::string& error) {
    std::vector<Token> tokens;
    if (!tokenize(text, tokens, error)) return false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Stray words are skipped. A consumed argument is stepped over by the ++i of its option.
        if (!t.option) continue;  // words that are no option argument are ignored
        // The next token may itself be an option. decimal and the -d check refuse it, so "-b -p 3"
        // fails on -b.
        const Token* argument = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        switch (t.letter) {
        case 'a':
            settings.unattended = true;
            break;
        case 'u':
            settings.utilities = true;
            break;
        case 'h':
            settings.help = true;
            // Tokens after -h are never looked at, so "-h -z" succeeds. "-z -h" still fails on -z,
            // because options are handled left to right.
            return true;
        case 'b': {
            const auto rate = argument ? decimal(*argument) : std::nullopt;
            if (!rate) {
                error = "Option -b needs a decimal baud rate";
                return false;
            }
            const int index = rate_index_of(*rate);
            // A negative index from rate_index_of is taken to mean an unsupported rate.
            if (index < 0) {
                error = "Baud rate " + argument->word +
                        " is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600)";
                return false;
            }
            settings.rate_index = index;
            ++i;
            break;
        }
        case 'p': {
            const auto port = argument ? decimal(*argument) : std::nullopt;
            if (!port) {
                error = "Option -p needs a decimal COM port number";
                return false;
            }
            if (*port < PORT_FIRST || *port > PORT_LAST) {
                error = "COM port " + argument->word + " is out of range (1 to 16)";
                return false;
            }
            settings.port = static_cast<int>(*port);
            ++i;
            break;
        }
        case 'd':
            // A quoted empty word "" is refused here too, since an empty device would mean the
            // port's default.
            if (!argument || argument->option || argument->word.empty()) {
                error = "Option -d needs a serial device path";
                return false;
            }
            settings.device = argument->word;
            ++i;
            break;
        default:
            // Any other letter or '?' ends up here, including a letter that is_option_letter
            // accepted.
            error = std::string("Unknown option '-") + t.letter + "' (options: -a, -b RATE, -p PORT, -d DEVICE, -u)";
            return false;
        }
    }
    return true;
}

std::string usage_text() {
    std::string rates;
    for (size_t i = 0; i < programming_rates.size(); ++i)
        rates += (i == 0 ? "" : i + 1 == programming_rates.size() ? " or " : ", ") + std::to_string(programming_rates[i]);
    return "Usage: Pelorin [-a] [-b RATE] [-p PORT] [-d DEVICE] [-u]\n"
           "Writes the carried firmware into the handset's FLASH over a serial port.\n"
           "  -a          unattended: start the upgrade at once, close the window when it\n"
           "              ends and exit with its outcome\n"
           "  -b RATE     programming rate (default " + std::to_string(programming_rates[DEFAULT_RATE_INDEX]) + "):\n"
           "              " + rates + "\n"
           "  -p PORT     COM port 1 to 16 (default 1)\n"
           "  -d DEVICE   serial device behind the port (default for COM n: /dev/ttyS<n-1>)\n"
           "  -u          open the Utilities service console instead of the main window\n"
           "              (ignored with -a)\n"
           "  -h, --help  print this text and exit\n"
           "Exit codes: 0 upgrade successful, 7 programming failed, 1 port cannot be\n"
           "opened, 2 rate not supported, 3 no phone, 5 unsupported hardware, 6 no phone\n"
           "ID, 9 IMEI of another device type, 8 anything else (a command-line error,\n"
           "no display, the window closed).\n";
}

// argv[0], the program name, is skipped to match what parse_command_line expects.
std::string join_arguments(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!line.empty()) line += ' ';
        bool blank = false, quote = false;
        for (char c : arg) {
            blank = blank || is_separator(c);
            quote = quote || c == '"';
        }
        // Only an argument with a blank and no quote is wrapped. An argument holding a quote is
        // copied as it is, so tokenize reads its quotes as toggles. An empty argument adds no
        // word.
        if (blank && !quote)
            line.append("\"").append(arg).append("\"");
        else
            line.append(arg);
    }
    return line;
}
