#pragma once

#include "gameplay/objects/BodyClip.h"

namespace rollgrave::gameplay {

/// The four unseen walls around the field. The bottom one takes the balls back.
class ArenaWalls final : public BodyClip {
public:
    /// The tag of the bottom wall's shape; no other shape of the field has one.
    static constexpr int FLOOR = 1;

    static std::unique_ptr<Body> makeBody();

private:
    std::unique_ptr<Body> createBody() override { return makeBody(); }
    toolkit::ClipPtr createContent() override { return nullptr; }
};

} // namespace rollgrave::gameplay
