#include "Upgrade.h"

namespace {
UpgradeRun run;
}

StartResult start_upgrade(int, int, const FirmwareImage*) { return StartResult::UPGRADE_NO_PORT; }
bool upgrade_step() { return false; }
bool upgrade_progress(int&) { return false; }
bool upgrade_active() { return false; }
void end_upgrade() {}
const UpgradeRun& upgrade_run() { return run; }
