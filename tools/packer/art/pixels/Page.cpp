/*
 * Packs pictures onto a page with stb_rect_pack and later copies them to the places found. Both
 * steps go by position in the list, so compose needs the pictures in the order that arrange was
 * given.
 */
#include "packer/art/pixels/Page.h"

#include <algorithm>
#include <stb/stb_rect_pack.h>

namespace rollgrave::packer {

std::optional<Page> Page::arrange(const std::vector<const Pixels*>& pictures, int width, int maxHeight, int margin) {
    constexpr int HEIGHT_STEP = 16; // Halves evenly down the first mipmap levels.
    std::vector<stbrp_rect> cells(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        cells[i].w = pictures[i]->width + 2 * margin;
        cells[i].h = pictures[i]->height + 2 * margin;
    }
    // With one node per pixel of width, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, maxHeight, nodes.data(), width);
    // The packer leaves the cells in their order, so places[i] belongs to pictures[i].
    if (!cells.empty() && !stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) {
        return std::nullopt;
    }
    Page page{width, HEIGHT_STEP, {}};
    for (const stbrp_rect& cell : cells) {
        page.places.push_back({cell.x + margin, cell.y + margin, cell.w - 2 * margin, cell.h - 2 * margin});
        // Rounds the lowest edge up to a multiple of 16: 100 becomes 115 / 16 * 16 = 112.
        page.height = std::max(page.height, (cell.y + cell.h + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP);
    }
    return page;
}

Pixels Page::compose(const std::vector<const Pixels*>& pictures, int bleed) const {
    Pixels pixels(width, height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        pixels.paste(*pictures[i], places[i].x, places[i].y, bleed);
    }
    return pixels;
}

} // namespace rollgrave::packer
