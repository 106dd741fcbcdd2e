#pragma once

// The parts of a quad's pixels that later opaque quads of the same frame paint over, so that
// drawing the quad can leave them out. Held as horizontal bands, each with its hidden column
// intervals merged and sorted; a row then asks which parts of a span are still to be drawn.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/platform/software/PixelRect.h"

namespace engine {

class HiddenSpans {
    struct Interval {
        int begin, end;
    };

  public:
    // The pixels of `bounds` that `hidden` covers; rectangles may overlap and reach outside.
    void Set(const PixelRect& bounds, std::span<const PixelRect> hidden);

    // What one row hides: its intervals, merged and left to right.
    class Row {
      public:
        Row() = default;
        bool Empty() const { return first_ == last_; }
        // Whether nothing of columns [begin, end) is left to draw.
        bool Hides(int begin, int end) const {
            if (begin >= end)
                return true;
            for (const Interval* hide = first_; hide != last_; ++hide) {
                if (hide->begin <= begin && hide->end >= end)
                    return true;
            }
            return false;
        }
        // Calls draw(from, to) for each part of columns [begin, end) left to draw.
        template <typename Draw>
        void ForVisible(int begin, int end, Draw draw) const {
            for (const Interval* hide = first_; hide != last_ && begin < end; ++hide) {
                if (hide->end <= begin)
                    continue;
                if (hide->begin >= end)
                    break;
                if (hide->begin > begin)
                    draw(begin, hide->begin);
                begin = hide->end;
            }
            if (begin < end)
                draw(begin, end);
        }

      private:
        friend class HiddenSpans;
        Row(const Interval* first, const Interval* last) : first_(first), last_(last) {}
        const Interval* first_ = nullptr;
        const Interval* last_ = nullptr;
    };

    // Rows are asked for top to bottom, mostly, which finds each one at once.
    Row RowAt(int y) const;

    template <typename Draw>
    void ForVisible(int y, int begin, int end, Draw draw) const {
        RowAt(y).ForVisible(begin, end, draw);
    }
    bool RowHidden(int y, int begin, int end) const { return RowAt(y).Hides(begin, end); }

  private:
    struct Band {
        int y0, y1;
        size_t first, count;  // its intervals in intervals_
    };

    std::vector<Band> bands_;
    std::vector<Interval> intervals_;
    std::vector<int> edges_;  // scratch
    mutable size_t cursor_ = 0;
};

}  // namespace engine
