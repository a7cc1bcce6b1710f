#pragma once
// Kept under this name for the upload tests, which include it by this path.

#include "BuiltDb.h"
