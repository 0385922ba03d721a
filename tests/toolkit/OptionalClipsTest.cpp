/*
 * Checks clips whose content may be absent or come later: both calls give a usable, empty clip at
 * once, and never a null one.
 */
#include "toolkit/OptionalClips.h"

#include "core/resources/ResourcePack.h"
#include "support/ToolkitTest.h"

namespace rollgrave::toolkit {
namespace {

using OptionalClipsTest = test::ToolkitTest;

TEST_F(OptionalClipsTest, AConnectorWithoutAnIconGetsAnEmptyClip) {
    addSymbol("sn_icon_msvk", symbol({box()}));
    // The 100 wide box at a scale of 2.
    EXPECT_EQ(getSNIcon("msvk", 2)->width(), 200);
    EXPECT_EQ(getSNIcon("msfb")->numChildren(), 0);
}

TEST_F(OptionalClipsTest, APacksArmatureArrivesLaterAndOnlyInAClipThatIsStillThere) {
    addArmature(armature("spider", {"cur"}));
    const auto pack = core::ResourcePack::of("offer", {{"sound/20_click.mp3"}});
    const ClipPtr holder = getAnim(*pack, "spider");
    // The returned clip is dropped at once, so the later step finds no holder to fill and must
    // pass without harm.
    getAnim(*pack, "never asked for again");
    EXPECT_EQ(holder->numChildren(), 0);
    host.step();
    EXPECT_EQ(holder->numChildren(), 1);
}

} // namespace
} // namespace rollgrave::toolkit
