/*
 * Turns a set of covering rectangles into horizontal bands, within which the hidden columns are
 * the same on every row. Set builds the bands top to bottom, with their intervals back to back in
 * one shared vector, and RowAt finds the band of a row and returns a view into that vector. A Row
 * is therefore good only until the next Set.
 */
#include "engine/platform/software/HiddenSpans.h"

#include <algorithm>

namespace engine {

void HiddenSpans::Set(const PixelRect& bounds, std::span<const PixelRect> hidden) {
    bands_.clear();
    intervals_.clear();
    cursor_ = 0;
    if (bounds.Empty())
        return;
    edges_.assign({bounds.y0, bounds.y1});
    for (const PixelRect& rect : hidden) {
        if (!rect.Overlaps(bounds))
            continue;
        const PixelRect inside = rect.Intersection(bounds);
        edges_.push_back(inside.y0);
        edges_.push_back(inside.y1);
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    // With A at columns 2..6, rows 0..5 and B at columns 4..8, rows 3..10, the edges 0, 3, 5, 10
    // give bands hiding 2..6, 2..8 and 4..8.
    for (size_t e = 0; e + 1 < edges_.size(); ++e) {
        const int top = edges_[e], bottom = edges_[e + 1];
        const size_t first = intervals_.size();
        for (const PixelRect& rect : hidden) {
            const int begin = std::max(rect.x0, bounds.x0), end = std::min(rect.x1, bounds.x1);
            // Every clipped top and bottom is an edge, so no rectangle covers just part of a
            // band's height.
            if (rect.y0 <= top && rect.y1 >= bottom && begin < end)
                intervals_.push_back({begin, end});
        }
        if (intervals_.size() == first)
            continue;
        std::sort(intervals_.begin() + static_cast<std::ptrdiff_t>(first), intervals_.end(),
                  [](const Interval& a, const Interval& b) { return a.begin < b.begin; });
        // Merged in place: overlapping and touching intervals become one.
        size_t last = first;
        for (size_t i = first + 1; i < intervals_.size(); ++i) {
            if (intervals_[i].begin <= intervals_[last].end)
                intervals_[last].end = std::max(intervals_[last].end, intervals_[i].end);
            else
                intervals_[++last] = intervals_[i];
        }
        intervals_.resize(last + 1);
        bands_.push_back({top, bottom, first, last + 1 - first});
    }
}

HiddenSpans::Row HiddenSpans::RowAt(int y) const {
    if (bands_.empty())
        return {};
    // Going back up restarts the search from the first band.
    if (cursor_ >= bands_.size() || bands_[cursor_].y0 > y)
        cursor_ = 0;
    while (cursor_ + 1 < bands_.size() && bands_[cursor_].y1 <= y)
        ++cursor_;
    const Band& band = bands_[cursor_];
    // Bands that hide nothing are not stored, so y may fall in a gap.
    if (y < band.y0 || y >= band.y1)
        return {};
    return {intervals_.data() + band.first, intervals_.data() + band.first + band.count};
}

}  // namespace engine
