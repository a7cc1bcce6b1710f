/*
 * Holds the time-out in milliseconds for the whole process; negative values become 0.
 */
#include "platform/WebRequests.h"

namespace {
int g_idleTimeoutMs = 0;
}

int WebRequests::idleTimeoutMs() { return g_idleTimeoutMs; }
void WebRequests::setIdleTimeoutMs(int ms) { g_idleTimeoutMs = ms < 0 ? 0 : ms; }
