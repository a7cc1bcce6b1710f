#pragma once
// Process-wide idle time-out of web requests: a request that receives nothing for this
// long is aborted. 0 means no time-out.

namespace WebRequests {
int idleTimeoutMs();
void setIdleTimeoutMs(int ms);
}  // namespace WebRequests
