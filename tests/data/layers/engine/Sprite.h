/*
 * An empty but complete type, which BoardView holds by value.
 */
#pragma once

struct Sprite {};
