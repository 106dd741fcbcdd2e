#include "play/BoardView.h"
