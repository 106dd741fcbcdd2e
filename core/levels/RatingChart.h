#pragma once

#include <string>
#include <vector>

#include "levels/LevelRating.h"

namespace hexaflip {

// The ratings as a table, one line per level after a header line: the chart's source data.
std::string RatingTable(const std::vector<LevelRating>& ratings);

// The difficulty curve as an SVG picture: the difficulty figure and the loss score over the
// level number, boss levels marked.
std::string RatingChartSvg(const std::vector<LevelRating>& ratings);

}  // namespace hexaflip
