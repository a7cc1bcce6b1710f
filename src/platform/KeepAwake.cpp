/*
 * Remembers one process-wide on/off flag, off at start, and does nothing else.
 */
#include "platform/KeepAwake.h"

namespace {
bool g_on = false;
}

void KeepAwake::set(bool on) { g_on = on; }
bool KeepAwake::isOn() { return g_on; }
