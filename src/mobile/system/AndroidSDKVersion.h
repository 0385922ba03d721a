#pragma once

namespace rollgrave::mobile {

/// Android's API levels.
namespace AndroidSDKVersion {
// clang-format off
enum : int {
    UNKNOWN = -1,
    BASE = 1, BASE_1_1, CUPCAKE, DONUT, ECLAIR, ECLAIR_0_1, ECLAIR_MR1, FROYO, GINGERBREAD, GINGERBREAD_MR1,
    HONEYCOMB = 11, HONEYCOMB_MR1, HONEYCOMB_MR2, ICE_CREAM_SANDWICH, ICE_CREAM_SANDWICH_MR1,
    JELLY_BEAN = 16, JELLY_BEAN_MR1, JELLY_BEAN_MR2, KITKAT, KITKAT_WATCH,
    LOLLIPOP = 21, LOLLIPOP_MR1, M, N, N_MR1,
};
// clang-format on
} // namespace AndroidSDKVersion

} // namespace rollgrave::mobile
