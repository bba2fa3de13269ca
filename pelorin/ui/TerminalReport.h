// Progress of an unattended run on a terminal without a display: one line on standard error
// that is rewritten in place, then the outcome text.
#pragma once

#include <string>

// "\r" and the line for a progress position 0..1000 and the sector being programmed.
std::string terminal_progress_line(int position, int sector, int sector_count);
// The outcome as text on a line of its own (ending the progress line first if one was shown).
std::string terminal_outcome_text(int type, bool after_progress);
