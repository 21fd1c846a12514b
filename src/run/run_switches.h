// Run-wide switches decided anew for every run.
#pragma once

namespace kob {

// GLB_SEISME: the seismic situations are calculated. False at load and at the
// start of every run; set from the data's seismic flag by the seismic accessor.
bool glb_seisme();
void set_glb_seisme(bool on);
void reset_glb_seisme();

}  // namespace kob
