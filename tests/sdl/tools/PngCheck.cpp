// png-check: checks a screenshot for the screenshot tests.
//
//   png-check FILE [--size WxH] [--min-colours N] [--colour RRGGBB:TOLERANCE:MIN_PERCENT]...
//             [--like OTHER.png:TOLERANCE:MAX_PERCENT]
//
// --size: the picture's size; --min-colours: at least N distinct colours (not blank);
// --colour: at least MIN_PERCENT of the pixels within TOLERANCE (per channel) of the colour;
// --like: the same size as OTHER, and at most MAX_PERCENT of the pixels further than TOLERANCE
// (in some channel) from OTHER's pixel at the same place.
// Exit status 0 when every check holds, 1 when one fails (one line on stderr says which),
// 2 for a wrong command line.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the whole command line into check lists first, so a malformed option ends the run with
// status 2 before a picture is opened. The picture is then loaded as four-byte RGBA pixels and its
// size compared, and one pass over it gathers the distinct colours and the matches for each wanted
// colour. The --like comparisons, --min-colours and --colour are judged after that pass, in that
// order. A failing check exits through Fail at once, so a run reports only the first failure.
struct ColourCheck {
    int r, g, b, tolerance;
    double minPercent;
    std::string text;
};

[[noreturn]] void Usage(const std::string& message) {
    std::fprintf(stderr, "png-check: %s\n", message.c_str());
    std::exit(2);
}

// Exits without returning, so callers need no path for going on after a failure: LoadRgba can use
// its surface straight after the null check.
[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "png-check: %s\n", message.c_str());
    std::exit(1);
}

ColourCheck ParseColour(const std::string& text) {
    unsigned rgb = 0;
    int tolerance = 0;
    double percent = 0;
    char end = 0;
    // The trailing %c only matches when something follows the number, so a count of exactly 3
    // means the text ended there: "FF8000:10:25" gives 3, "FF8000:10:25%" gives 4 and is refused.
    // %6x also accepts fewer digits, so the colon must stand at index 6 to rule out "FFF:10:25".
    if (std::sscanf(text.c_str(), "%6x:%d:%lf%c", &rgb, &tolerance, &percent, &end) != 3 ||
        text.find(':') != 6) {
        Usage("--colour wants RRGGBB:TOLERANCE:MIN_PERCENT, not '" + text + "'");
    }
    // Shifts bind tighter than &, so for FF8000 the green part is (0xFF8000 >> 8) & 0xff, which is
    // 128.
    return {int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff), tolerance, percent, text};
}

// The caller owns the returned surface and frees it; it is never null, because both failures end
// the process.
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Fail("cannot read '" + path + "': " + IMG_GetError());
    }
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, which lets the pixel
    // loops index channels 0 to 2 directly whatever format the file had.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) {
        Fail("cannot convert '" + path + "'");
    }
    return image;
}

struct LikeCheck {
    std::string path;
    int tolerance = 0;
    double maxPercent = 0;
};

// Splits from the right, so the path may itself hold colons: "a:b.png:8:1.5" gives the path
// "a:b.png", tolerance 8 and 1.5 percent.
LikeCheck ParseLike(const std::string& text) {
    const size_t second = text.rfind(':');
    // With the last colon at index 0, second - 1 would wrap round to npos and rfind would search
    // the whole text again.
    const size_t first = second == std::string::npos || second == 0 ? std::string::npos
                                                                    : text.rfind(':', second - 1);
    LikeCheck like;
    char end = 0;
    if (first == std::string::npos || first == 0 ||
        std::sscanf(text.c_str() + first, ":%d:%lf%c", &like.tolerance, &like.maxPercent, &end) !=
            2) {
        Usage("--like wants OTHER.png:TOLERANCE:MAX_PERCENT, not '" + text + "'");
    }
    like.path = text.substr(0, first);
    return like;
}

// Fails unless `image` is OTHER's picture, give or take the check's tolerance.
void CheckLike(const SDL_Surface& image, const LikeCheck& like) {
    SDL_Surface* other = LoadRgba(like.path);
    // The loop below walks both pictures with one set of bounds, so the sizes must agree before
    // any pixel is read.
    if (other->w != image.w || other->h != image.h) {
        Fail("size is " + std::to_string(image.w) + "x" + std::to_string(image.h) + ", " +
             like.path + " is " + std::to_string(other->w) + "x" + std::to_string(other->h));
    }
    size_t differing = 0;
    int worst = 0;
    for (int y = 0; y < image.h; ++y) {
        // Rows are found by each surface's own pitch, since a row may be padded beyond width * 4
        // bytes.
        const auto* a = static_cast<const uint8_t*>(image.pixels) + y * image.pitch;
        const auto* b = static_cast<const uint8_t*>(other->pixels) + y * other->pitch;
        for (int x = 0; x < image.w * 4; x += 4) {
            int furthest = 0;
            // Alpha is left out. A pixel is judged by its worst channel: (10, 20, 30) against (12,
            // 20, 25) is 5 apart, which passes a tolerance of 5 and counts as differing at 4.
            for (int c = 0; c < 3; ++c) {
                furthest = std::max(furthest, std::abs(a[x + c] - b[x + c]));
            }
            worst = std::max(worst, furthest);
            differing += furthest > like.tolerance ? 1 : 0;
        }
    }
    SDL_FreeSurface(other);
    const double percent = 100.0 * differing / (double(image.w) * image.h);
    // Exactly the permitted percentage still passes. In the message, "at most" gives the largest
    // channel difference found in the picture, not the limit.
    if (percent > like.maxPercent) {
        Fail(std::to_string(percent) + "% of the pixels differ from " + like.path +
             " by more than " + std::to_string(like.tolerance) + " (at most " +
             std::to_string(worst) + ")");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage("usage: png-check FILE [--size WxH] [--min-colours N] [--colour RRGGBB:TOL:PCT]...");
    }
    const std::string path = argv[1];
    // A width of -1 stands for no --size given, and the size check is then skipped.
    int width = -1, height = -1;
    size_t minColours = 0;
    std::vector<ColourCheck> colours;
    std::vector<LikeCheck> likes;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        // Each option takes one value, so this test covers them all before ++i steps onto the
        // value.
        if (i + 1 >= argc) {
            Usage(flag + " needs a value");
        }
        const std::string value = argv[++i];
        if (flag == "--size") {
            char end = 0;
            if (std::sscanf(value.c_str(), "%dx%d%c", &width, &height, &end) != 2) {
                Usage("--size wants WxH, not '" + value + "'");
            }
        } else if (flag == "--min-colours") {
            minColours = std::strtoul(value.c_str(), nullptr, 10);
        } else if (flag == "--colour") {
            colours.push_back(ParseColour(value));
        } else if (flag == "--like") {
            likes.push_back(ParseLike(value));
        } else {
            Usage("unknown option '" + flag + "'");
        }
    }

    SDL_Surface* image = LoadRgba(path);
    if (width >= 0 && (image->w != width || image->h != height)) {
        Fail("size is " + std::to_string(image->w) + "x" + std::to_string(image->h) + ", not " +
             std::to_string(width) + "x" + std::to_string(height));
    }
    std::set<uint32_t> distinct;
    // Runs parallel to colours: matches[c] counts the pixels for colours[c].
    std::vector<size_t> matches(colours.size(), 0);
    for (int y = 0; y < image->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x) {
            const uint8_t* p = row + x * 4;
            // Packs the three colour channels into one number, so pixels that differ only in alpha
            // count as one colour.
            distinct.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            // There is no early exit, because a pixel may lie within the tolerance of several
            // wanted colours and counts for each.
            for (size_t c = 0; c < colours.size(); ++c) {
                const ColourCheck& check = colours[c];
                if (std::abs(p[0] - check.r) <= check.tolerance &&
                    std::abs(p[1] - check.g) <= check.tolerance &&
                    std::abs(p[2] - check.b) <= check.tolerance) {
                    ++matches[c];
                }
            }
        }
    }
    const double pixels = double(image->w) * image->h;
    // Has to come before the surface is freed; the later checks need only the counts gathered
    // above.
    for (const LikeCheck& like : likes) {
        CheckLike(*image, like);
    }
    SDL_FreeSurface(image);
    if (distinct.size() < minColours) {
        Fail("only " + std::to_string(distinct.size()) + " distinct colours, wanted " +
             std::to_string(minColours));
    }
    for (size_t c = 0; c < colours.size(); ++c) {
        const double percent = 100.0 * matches[c] / pixels;
        if (percent < colours[c].minPercent) {
            Fail("colour " + colours[c].text + " covers only " + std::to_string(percent) + "%");
        }
    }
    std::printf("%s: %zu distinct colours; every check holds\n", path.c_str(), distinct.size());
    return 0;
}
