/*
 * Keeps its cells in a growable list of ints, empty until filled.
 */
#pragma once

#include <vector>

#include "platform/Reports.h"

struct Rules {
    std::vector<int> Cells;
};
