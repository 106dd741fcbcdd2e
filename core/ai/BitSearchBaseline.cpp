// The bitboard search for every processor of the platform.
#define BIT_SEARCH_NAMESPACE bit_search_baseline
#include "ai/BitSearchKernel.h"
