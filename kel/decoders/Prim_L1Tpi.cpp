// L1T_TPI_INTER (45): physical-layer -> test-port primitives.
#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Entry 001 reuses the L1I_L1T reported-power parser, so both interfaces decode that body the same
// way.
const PARSER_PRIM_T Prim_L1Tpi_Parsers[] = {
    /* 000 */ {"PHTPI_HO_RESPONSE_PID", nullptr, 1},
    /* 001 */ {"PHTPI_REPORTED_POWER_IND_PID", Prim_L1iL1t_ReportedPowerInd_Parser, 1},
    {"", nullptr, 0},
};
