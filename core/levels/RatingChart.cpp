/*
 * Builds a tab-separated table and an SVG picture from the same list of ratings, each by appending
 * to one string that the caller receives. Both treat a rating's difficulty as an index into
 * StandIns(), where an index past the last one means that none qualifies. The chart maps level
 * numbers and band values to coordinates through two small functions, and its axes, line and dots
 * all go through them.
 */
#include "levels/RatingChart.h"

#include <algorithm>
#include <cstdio>

namespace hexaflip {
namespace {

// Sizes in SVG units. The margins leave a plot of 1400 - 130 - 50 = 1220 by 560 - 80 - 60 = 420.
constexpr double WIDTH = 1400;
constexpr double HEIGHT = 560;
constexpr double LEFT = 130;
constexpr double RIGHT = 50;
constexpr double TOP = 80;
constexpr double BOTTOM = 60;

std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Titles are author text: in a picture they must not read as markup.
std::string Escaped(const std::string& text) {
    // Each source character is handled once and the result goes to a separate string, so the
    // ampersands that the replacements bring in are not escaped again.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string RatingTable(const std::vector<LevelRating>& ratings) {
    std::string table = "level\tboss\tai\tdifficulty\tloss_score\tmean_moves";
    for (const StandIn& standIn : StandIns()) {
        table += std::string("\twins_") + standIn.name;
    }
    table += "\tunfinished\tgames_per_stand_in\ttitle\n";
    for (const LevelRating& rating : ratings) {
        const int difficulty = rating.difficulty;
        table += std::to_string(rating.level) + "\t" + (rating.isBoss ? "yes" : "no") + "\t" +
                 std::to_string(rating.aiLevel) + "\t" +
                 (difficulty < static_cast<int>(StandIns().size()) ? StandIns()[difficulty].name
                                                                   : "none") +
                 "\t" + Number(rating.lossScore, 3) + "\t" + Number(rating.meanMoves, 1);
        int unfinished = 0;
        for (size_t i = 0; i < rating.wins.size(); ++i) {
            table += "\t" + std::to_string(rating.wins[i]);
            unfinished += rating.unfinished[i];
        }
        table += "\t" + std::to_string(unfinished) + "\t" + std::to_string(rating.gamesPerStandIn) +
                 "\t" + rating.title + "\n";
    }
    return table;
}

std::string RatingChartSvg(const std::vector<LevelRating>& ratings) {
    // At least 1, because px divides by it and the list may be empty.
    const int levels = std::max<int>(1, static_cast<int>(ratings.size()));
    // One band per stand-in, and one above them for levels that none wins half the time.
    const int standIns = static_cast<int>(StandIns().size());
    const int bands = standIns + 1;
    const double plotWidth = WIDTH - LEFT - RIGHT;
    const double plotHeight = HEIGHT - TOP - BOTTOM;
    // Centres a level in its own column: of 100 levels, level 1 lands at 130 + 0.5 / 100 * 1220 =
    // 136.1. Levels must run from 1 to the list's size to stay inside the plot.
    auto px = [&](double level) { return LEFT + (level - 0.5) / levels * plotWidth; };
    // SVG's y grows downwards, so the value is subtracted: 0 gives 500, the bottom of the plot,
    // and bands gives 80, its top.
    auto py = [&](double value) { return TOP + plotHeight - value / bands * plotHeight; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(WIDTH, 0) +
                      "\" height=\"" + Number(HEIGHT, 0) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f0\"/>\n";
    svg += "<text x=\"" + Number(LEFT, 0) +
           "\" y=\"32\" font-size=\"20\">Campaign difficulty by level</text>\n";
    svg += "<text x=\"" + Number(LEFT, 0) +
           "\" y=\"56\" font-size=\"13\">Dots: the weakest stand-in that wins at least half "
           "its games (red: boss levels). Line, right scale: the games not won, summed over the "
           "stand-ins.</text>\n";
    // One line more than there are bands, to close the top one.
    for (int band = 0; band <= bands; ++band) {
        const double y = py(band);
        svg += "<line x1=\"" + Number(LEFT, 1) + "\" y1=\"" + Number(y, 1) + "\" x2=\"" +
               Number(WIDTH - RIGHT, 1) + "\" y2=\"" + Number(y, 1) +
               "\" stroke=\"#d8d2c4\" stroke-width=\"1\"/>\n";
        // A name belongs to the space above its line, hence the half band, and the topmost line
        // gets none.
        if (band < bands) {
            const std::string name = band < standIns ? StandIns()[band].name : "none";
            svg += "<text x=\"" + Number(LEFT - 8, 1) + "\" y=\"" + Number(py(band + 0.5) + 4, 1) +
                   "\" font-size=\"12\" text-anchor=\"end\">" + name + "</text>\n";
        }
        // The right scale shares py with the bands, so a loss score of 1 is exactly one band high.
        if (band <= standIns) {
            svg += "<text x=\"" + Number(WIDTH - RIGHT + 8, 1) + "\" y=\"" + Number(y + 4, 1) +
                   "\" font-size=\"12\" fill=\"#3a6ea5\">" + std::to_string(band) + "</text>\n";
        }
    }
    for (int level = 10; level <= levels; level += 10) {
        svg += "<text x=\"" + Number(px(level), 1) + "\" y=\"" + Number(HEIGHT - BOTTOM + 20, 1) +
               "\" font-size=\"11\" text-anchor=\"middle\">" + std::to_string(level) + "</text>\n";
    }
    svg += "<text x=\"" + Number(LEFT + plotWidth / 2, 1) + "\" y=\"" + Number(HEIGHT - 15, 1) +
           "\" font-size=\"14\" text-anchor=\"middle\">level</text>\n";

    std::string line;
    for (const LevelRating& rating : ratings) {
        line += (line.empty() ? "" : " ") + Number(px(rating.level), 1) + "," +
                Number(py(rating.lossScore), 1);
    }
    svg += "<polyline points=\"" + line +
           "\" fill=\"none\" stroke=\"#3a6ea5\" stroke-width=\"1.5\"/>\n";
    // SVG paints in document order, so the dots come after the line to lie on top of it. The added
    // half puts a dot level with its band's name.
    for (const LevelRating& rating : ratings) {
        const double x = px(rating.level);
        const double y = py(rating.difficulty + 0.5);
        const char* colour = rating.isBoss ? "#c0392b" : "#2d2d2d";
        const double radius = rating.isBoss ? 4.5 : 2.5;
        svg += "<circle cx=\"" + Number(x, 1) + "\" cy=\"" + Number(y, 1) + "\" r=\"" +
               Number(radius, 1) + "\" fill=\"" + colour + "\"><title>" +
               std::to_string(rating.level) + " " + Escaped(rating.title) + "</title></circle>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace hexaflip
