/*
 * Builds armatures of field objects, bosses and area entrances by name and checks that they carry
 * the animation labels and bones listed for them. One table drives it: a row joins a group of
 * names with the labels and bones that all names in the group must have, and an empty bone list
 * means that only labels are checked.
 */
#include "support/GameTest.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using FieldArtTest = GameTest;
using Names = std::vector<std::string>;

// Counts from 1 up to and including count, so numbered("boss_{}", 6) gives boss_1 to boss_6. The
// pattern takes int& because the loop variable reaches fmt::format as an lvalue.
Names numbered(fmt::format_string<int&> pattern, int count) {
    Names names;
    for (int n = 1; n <= count; ++n) {
        names.push_back(fmt::format(pattern, n));
    }
    return names;
}

// Field objects skip a label or a count's bone that their art lacks, so playing a level would not reveal the loss.
TEST_F(FieldArtTest, FiguresHaveTheirLabelsAndBones) {
    const Names marching{"idle", "idle_move", "walk", "hit", "death", "close"};
    const struct {
        Names armatures;
        Names labels;
        Names bones;
    } families[] = {
        {numbered("go_rect_{}", 3), marching, {"text"}},
        {numbered("go_triangle_{}", 4), marching, {"text"}},
        {{"go_circle_1", "go_rhomb_1", "go_hex_1", "go_rect_12", "go_rect_21", "go_rect_22", "go_rect_4_open",
          "go_rect_5"},
         marching,
         {"text"}},
        {{"box", "wood_box", "present", "tnt_box", "tnt_horizontal", "tnt_vertical", "sf_bombT_body", "sf_ice_body",
          "ball_value"},
         {"idle", "hit", "death"},
         {"text"}},
        {{"go_rect_4_close"}, {"idle", "walk", "close", "death"}, {}},
        {{"sf_rocket_back"}, {"idle", "hit", "death"}, {"text", "rocket"}},
        {numbered("boss_{}", 6), {"idle", "walk", "hit", "spell_1", "death"}, {"text"}},
        {numbered("area_entrance_{}", 7), {"closed", "open", "idle", "win"}, {}},
    };
    boot();
    for (const auto& family : families) {
        for (const std::string& name : family.armatures) {
            SCOPED_TRACE(name);
            const toolkit::ClipAnimPtr figure = toolkit::makeAnimNoCache(name, 1, "idle");
            // The lines below dereference figure, so an armature that cannot be made ends the
            // whole test. A missing label or bone is only noted, and the loop goes on to report
            // the others.
            ASSERT_TRUE(figure);
            for (const std::string& label : family.labels) {
                EXPECT_TRUE(figure->hasAnimation(label)) << label;
            }
            for (const std::string& bone : family.bones) {
                EXPECT_TRUE(figure->getBoneContent(bone)) << bone;
            }
        }
    }
}

} // namespace
} // namespace rollgrave::test
