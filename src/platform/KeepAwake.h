#pragma once
// The runtime's keep-awake mode: while on, the device's screen does not dim or lock. The
// desktop build has no such mode and only keeps the setting; tests read it back.

namespace KeepAwake {
void set(bool on);
bool isOn();
}  // namespace KeepAwake
