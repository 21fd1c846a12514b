#include "run_switches.h"

namespace kob {
namespace {
bool seisme = false;
}  // namespace

bool glb_seisme() { return seisme; }
void set_glb_seisme(bool on) { seisme = on; }
void reset_glb_seisme() { seisme = false; }

}  // namespace kob
