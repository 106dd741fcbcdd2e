// The bitboard search built with the processor's population count instruction where the build
// allows it (see ai/CMakeLists.txt); used only on processors that report the instruction.
#define BIT_SEARCH_NAMESPACE bit_search_popcount
#include "ai/BitSearchKernel.h"
