// Version record: the handset CP software version the tables match, and the build stamp.
#pragma once

extern const char sz_cp_code_version[];
extern const char sz_cp_build_date[];  // "Mar 25 2009"
extern const char sz_cp_build_time[];  // "16:13:53"
extern const char sz_platform[];       // platform word of the output header
