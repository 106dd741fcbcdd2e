/*
 * An empty but complete type, so it can be held by value.
 */
#pragma once

struct Reports {};
