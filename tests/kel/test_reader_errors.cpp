// The record reader against an input whose read fails part way: the records read until then are
// printed (the sort buffer drained), and the reader reports that the input did not end cleanly.
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "buffer.h"
#include "kel_run.h"
#include "run_reader.h"
#include "parse_msg.h"
#include "parser.h"

using namespace kel_test;

namespace {

std::string unknown_200(int seq, const char* size, const char* dump) {
    return std::string("No translation string available for interface: 200 (0xC8) Primitive: 5    Size: ") + size +
           "\n   Unparsed Data: " + dump + "\n   Allocation Sequence Number: " + std::to_string(seq) + "\n\n";
}

struct ReadCase {
    const char* name;
    bool sort;
    bool writer_closes;  // the far end hangs up (end of input) or stays silent (the read times out)
    bool clean_end;
    std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReaderEnd : public testing::TestWithParam<ReadCase> {};

TEST_P(ReaderEnd, PrintsWhatWasReadAndTellsHowItEnded) {
    const auto& c = GetParam();
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    auto log = log_from_text("record 8 200 5 : 04\nrecord 7 200 5 : 01 02 03\nrecord 9 200 5 cut=20 : 05 06 07 08");
    ASSERT_EQ(::write(fds[1], log.data(), log.size()), static_cast<ssize_t>(log.size()));
    if (c.writer_closes) ::close(fds[1]);
    // A silent writer: the next read waits 50 ms, then fails (a receive time-out is a read error).
    timeval timeout{0, 50000};
    ASSERT_EQ(::setsockopt(fds[0], SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout), 0);

    FILE* in = ::fdopen(fds[0], "rb");
    FILE* out = std::tmpfile();
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    Options options;
    options.sort = c.sort;
    options.sort_size = c.sort ? 512 : 1;

    EXPECT_EQ(kel_run(options, ReportHooks{}, in, out).read_to_end, c.clean_end);

    std::fflush(out);
    std::rewind(out);
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, n);
    std::fclose(out);
    std::fclose(in);
    if (!c.writer_closes) ::close(fds[1]);
    // The third record is cut short: dropped either way.
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kel, ReaderEnd,
    testing::Values(
        ReadCase{"EndOfInput", false, true, true, unknown_200(8, "1", "04") + unknown_200(7, "3", "010203")},
        ReadCase{"EndOfInputSorted", true, true, true, unknown_200(7, "3", "010203") + unknown_200(8, "1", "04")},
        ReadCase{"ReadErrorKeepsRecordsBeforeIt", false, false, false,
                 unknown_200(8, "1", "04") + unknown_200(7, "3", "010203")},
        ReadCase{"ReadErrorDrainsTheSortBuffer", true, false, false,
                 unknown_200(7, "3", "010203") + unknown_200(8, "1", "04")}),
    [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

}  // namespace
