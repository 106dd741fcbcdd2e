/*
 * Holds cell values as plain integers in a growable list.
 */
#pragma once

#include <vector>

#include "services/Reports.h"

struct Rules {
    std::vector<int> Cells;
};
