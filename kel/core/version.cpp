#include "version.h"

const char sz_cp_code_version[] = "KX09002";
// The compiler's own build date and time; it honours SOURCE_DATE_EPOCH for reproducible builds.
const char sz_cp_build_date[] = __DATE__;
const char sz_cp_build_time[] = __TIME__;
#ifdef _WIN32
const char sz_platform[] = "Win32";  // the Windows console build
#else
const char sz_platform[] = "Sun";
#endif
