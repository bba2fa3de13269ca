/*
 * Builds the text of an unattended terminal report. The progress line starts with a carriage
 * return, so each line overwrites the last one.
 */
#include "TerminalReport.h"

#include <cstdio>

#include "Outcome.h"

std::string terminal_progress_line(int position, int sector, int sector_count) {
    char line[96];
    // Position is in tenths of a percent: 537 prints as " 53%".
    std::snprintf(line, sizeof line, "\rUpgrading: %3d%%  sector %d of %d   ", position / 10, sector, sector_count);
    return line;
}

std::string terminal_outcome_text(int type, bool after_progress) {
    const std::string message = type == static_cast<int>(JobCode::Ok) ? std::string("Upgrade successful") : outcome_message(type);
    return (after_progress ? "\n" : "") + message + "\n";
}
