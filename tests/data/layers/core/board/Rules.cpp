#include "board/Rules.h"
#include <SDL2/SDL.h>
