/*
 * Declares an empty type, giving the rules header a platform include.
 */
#pragma once

struct Reports {};
