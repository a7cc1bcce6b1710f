#pragma once
// The item editor's form while the camera or the picture roll is in front; lasts for the
// process and holds the last values copied into it.

#include <QString>

namespace GlobalItem {
inline QString ItemName;
inline QString ItemCode;
inline QString ItemPrice;
inline bool Sts = false;  // set for a new record
}  // namespace GlobalItem
