// The CSV files of --csv: one row per sample at full resolution, and the summary tables.
#include <gtest/gtest.h>

#include "csv.h"
#include "report_harness.h"

using namespace report_test;

namespace {

// One power.csv row: the leading columns, then 8 candidates by 14 opportunities, each candidate's
// 14 cells in a row. Every cell is -100 except the reported one, so (2, 5, -45) puts -45 in cell
// 2*14+5 = 33.
std::string power_row(const std::string& start, int cand, int opp, int value) {
    std::string row = start;
    for (int c = 0; c < 8; ++c)
        for (int o = 0; o < 14; ++o) row += "," + std::to_string(c == cand && o == opp ? value : -100);
    return row + "\n";
}

TEST(Csv, EverySeriesAndTheTables) {
    ScratchDir dir;
    Collector c;
    CsvSink csv;
    std::string failed;
    ASSERT_TRUE(csv.open((dir / "out").string(), failed)) << failed;
    // The collector writes rows to the sink as each hook event comes in; finish then writes the
    // summary tables from the collector's totals.
    c.csv = &csv;
    Feed f(c);
    // The comma in the name tests quoting in summary.csv.
    c.begin_file("log, one.kel", 123);
    f.record(7, 7, 19, 10);
    // A power matrix goes with the record just before it, here record 0.
    f.power(0, {{2, 5, -45}}, 20, 300);
    f.record(8, 57, 17, 32);
    f.battery(update_sample(2, 26240, -9, 85, 6400, "01Jun1996 00:00:01"));
    f.record(9, 57, 18, 8);
    f.battery(new_acr_sample(25600, 2398, 2400, "01Jun1996 00:00:01"));
    f.record(10, 7, 20, 8);
    // Both samples carry record 3 and the interface and primitive of that record, 7 and 20. An
    // infinite value, which has no value to print, leaves eb_n0_db empty.
    f.link_quality(13.0f, 20);
    f.link_quality(std::numeric_limits<float>::infinity(), 20);
    f.skipped(4);
    ASSERT_TRUE(csv.finish(c));

    EXPECT_EQ(read_file(dir / "out/records.csv"),
              "record,seq_num,interface_id,prim_id,size\n"
              "0,7,7,19,10\n"
              "1,8,57,17,32\n"
              "2,9,57,18,8\n"
              "3,10,7,20,8\n");
    std::string power_header = "record,system_time,pred_prop,type";
    for (int cand = 0; cand < 8; ++cand)
        for (int o = 0; o < 14; ++o) power_header += ",c" + std::to_string(cand) + "o" + std::to_string(o);
    EXPECT_EQ(read_file(dir / "out/power.csv"), power_header + "\n" + power_row("0,20,300,primary", 2, 5, -45));
    // 26240 -> 4.001600 V, -9 -> -0.001172 A, 6400 -> 25 C; a new-ACR row fills voltages and both ACRs.
    EXPECT_EQ(read_file(dir / "out/battery.csv"),
              "record,system_time,time,kind,state,voltage_V,max_voltage_V,current_A,charge_pct,acr,full,"
              "temperature_C,min_temperature_C,max_temperature_C,flags,old_acr\n"
              "1,0,01Jun1996 00:00:01,update,2,4.001600,4.001600,-0.001172,85,0,0,25.000000,25.000000,25.000000,00,\n"
              "2,0,01Jun1996 00:00:01,new_acr,,3.904000,3.904000,,,2398,,,,,,2400\n");
    EXPECT_EQ(read_file(dir / "out/link_quality.csv"),
              "record,system_time,interface_id,prim_id,eb_n0_db\n"
              "3,20,7,20,10.000000\n"
              "3,20,7,20,\n");
    // 58 payload bytes plus 4 records times 18 bytes of framing give 130. No system-time event
    // came, so the four time columns stay empty.
    EXPECT_EQ(read_file(dir / "out/summary.csv"),
              "file,size,records,record_bytes,skipped_bytes,unknown_interface,unknown_prim,seq_gaps,seq_missing,"
              "seq_late,seq_repeated,first_system_time,last_system_time,first_time,last_time\n"
              "\"log, one.kel\",123,4,130,4,0,0,0,0,0,0,,,,\n");
    // Interface 7 is 28 + 26 = 54 bytes and interface 57 is 50 + 26 = 76.
    EXPECT_EQ(read_file(dir / "out/interfaces.csv"),
              "interface_id,interface,records,bytes\n"
              "7,L1I_L1T_INTER,2,54\n"
              "57,WORLD_SBCM_INTER,2,76\n");
    EXPECT_EQ(read_file(dir / "out/primitives.csv"),
              "interface_id,prim_id,interface,primitive,records,bytes\n"
              "7,19,L1I_L1T_INTER,L1IL1T_REPORTED_POWER_IND_PID,1,28\n"
              "7,20,L1I_L1T_INTER,L1IL1T_BCCH_LINK_ERROR_IND_PID,1,26\n"
              "57,17,WORLD_SBCM_INTER,SBCM_UPDATE_PRIM_ID,1,50\n"
              "57,18,WORLD_SBCM_INTER,SBCM_NEWACR_PRIM_ID,1,26\n");
}

TEST(Csv, UnwritableDirectoryIsNamed) {
    ScratchDir dir;
    {
        // The inner scope closes the stream, so the file exists before open tries to make a
        // directory with its name.
        std::ofstream blocker(dir / "file");  // a file where the directory should be
    }
    CsvSink csv;
    std::string failed;
    EXPECT_FALSE(csv.open((dir / "file").string(), failed));
    // The error names the first file that could not be made, records.csv inside the blocked path.
    EXPECT_EQ(failed, (dir / "file" / "records.csv").string());
}

}  // namespace
