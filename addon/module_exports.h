#pragma once

// The texts by which the host names and describes the add-on: exported pointer variables, read by the host
// through their addresses.

#include "addon/export.h"

extern "C" {
SOLMARA_EXPORT extern const char* const NAME;
SOLMARA_EXPORT extern const char* const DESCRIPTION;
}
