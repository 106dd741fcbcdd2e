#include "board/BoardView.h"
