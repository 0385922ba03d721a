/*
 * Collects pictures, draws them and packs them into one PNG texture, lowering their resolution
 * step by step until they fit. build measures the artworks and then tries squeezes from 0 upwards:
 * estimateArea rules out hopeless ones before anything is drawn, and the others are rasterized and
 * handed to Page::arrange. The first arrangement that succeeds fills in the places, from which
 * encode makes the texture. Entries are only appended, so the indexes that add gives stay valid.
 */
#include "packer/art/pixels/Atlas.h"

#include "packer/core/Files.h"
#include "packer/core/Parallel.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::packer {
namespace {

/// Room around each picture, so that mipmaps do not mix neighbours; the inner half repeats the picture's edge.
constexpr int ATLAS_MARGIN = 4;
// Must not exceed the margin, or the repeated edge would run into the neighbour's space.
constexpr int ATLAS_BLEED = 2;
constexpr int MAX_SQUEEZE = 16;

/// One step of squeezing takes a tenth off the density of a 512-pixel picture, and less off a small one.
double squeezedDensity(const Atlas::Entry& entry, const Rect& bounds, int squeeze, int pageWidth) {
    if (entry.exact) {
        return entry.density;
    }
    const double side = std::sqrt(bounds.width * bounds.height) * entry.density;
    // A side of 512 gives log2(16) / 4 = 1, while one of 32 gives 0, which is raised to 0.2. Two
    // steps thus leave the larger picture 0.9^2 = 81% of its density and the smaller one 0.9^0.4 =
    // 96%.
    const double weight = std::clamp(std::log2(side / 32) / 4, 0.2, 1.4);
    // Keeps the longer side within the page width even at squeeze 0: on a page 2048 wide it gets
    // at most 2032 pixels.
    const double widest = (pageWidth - 4.0 * ATLAS_MARGIN) / std::max(bounds.width, bounds.height);
    return std::min(widest, entry.density * std::pow(0.9, squeeze * weight));
}

} // namespace

Atlas::Atlas(Place place, std::string name, int width, int maxHeight)
    : place_(std::move(place)), name_(std::move(name)), width_(width), maxHeight_(maxHeight) {}

size_t Atlas::add(Artwork artwork, double density, bool exact) {
    // Exact and ordinary uses of one artwork become separate entries, since only the ordinary one
    // may be squeezed.
    const std::string name = fmt::format("{}/{}{}", name_, artwork.key(), exact ? "_exact" : "");
    const auto [found, isNew] = indexByName_.try_emplace(name, entries_.size());
    if (isNew) {
        entries_.push_back({name, std::move(artwork), density, exact, {}, {}});
    }
    entries_[found->second].density = std::max(entries_[found->second].density, density);
    return found->second;
}

void Atlas::add(std::string name, Pixels pixels) {
    const Rect box{0, 0, double(pixels.width), double(pixels.height)};
    // Finished pixels are not entered in indexByName_, so they are never shared, and without an
    // artwork build does not redraw them.
    entries_.push_back({std::move(name), std::nullopt, 1, true, {std::move(pixels), box}, {}});
}

std::string Atlas::build(Job& job) {
    std::vector<Rect> bounds(entries_.size());
    std::vector<const Pixels*> pictures(entries_.size());
    parallelFor(entries_.size(), [&](size_t i) {
        bounds[i] = entries_[i].artwork ? entries_[i].artwork->measure(job) : entries_[i].raster.box;
        // These pointers hold through all the tries: a new raster is assigned into the same entry,
        // and entries_ does not grow meanwhile.
        pictures[i] = &entries_[i].raster.pixels;
    });
    for (int squeeze = 0; squeeze <= MAX_SQUEEZE; ++squeeze) {
        if (estimateArea(bounds, squeeze) > double(width_) * maxHeight_) {
            continue;
        }
        parallelFor(entries_.size(), [&](size_t i) {
            if (Entry& entry = entries_[i]; entry.artwork) {
                entry.raster = entry.artwork->rasterize(job, squeezedDensity(entry, bounds[i], squeeze, width_));
            }
        });
        if (std::optional<Page> page = Page::arrange(pictures, width_, maxHeight_, ATLAS_MARGIN)) {
            page_ = std::move(*page);
            for (size_t i = 0; i < entries_.size(); ++i) {
                entries_[i].place = page_.places[i];
            }
            if (squeeze > 0) {
                fmt::print("note: '{}' is full; its large pictures have {:.0f}% of their resolution\n", name_,
                           100 * std::pow(0.9, squeeze));
            }
            return encode(job, pictures);
        }
    }
    fail(place_, "the pictures of '{}' do not fit into {} by {} pixels", name_, width_, maxHeight_);
}

double Atlas::estimateArea(const std::vector<Rect>& bounds, int squeeze) const {
    double area = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const double density = squeezedDensity(entries_[i], bounds[i], squeeze, width_);
        // Takes off the slack that measure adds, to come close to the trimmed size. A guess that
        // is too low costs only a wasted try, as Page::arrange has the last word.
        const Rect tight = bounds[i].inflated(-Artwork::MEASURE_SLACK);
        area += (std::max(0.0, tight.width) * density + 2 * ATLAS_MARGIN) *
                (std::max(0.0, tight.height) * density + 2 * ATLAS_MARGIN);
    }
    return area;
}

std::string Atlas::encode(Job& job, const std::vector<const Pixels*>& pictures) const {
    // The key tells where each picture lies and what it shows, which together settle the composed
    // page.
    std::string key = fmt::format("page {}", width_);
    for (const Entry& entry : entries_) {
        const auto& data = entry.raster.pixels.data;
        key += fmt::format(" {},{},{} ", entry.place.x, entry.place.y, entry.place.width);
        key += fingerprint({reinterpret_cast<const char*>(data.data()), data.size() * sizeof data[0]});
    }
    return job.cached(key, [&] { return page_.compose(pictures, ATLAS_BLEED).toPng(); });
}

} // namespace rollgrave::packer
