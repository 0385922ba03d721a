#include "core/Game.h"
#include "core/text/Localization.h"
#include "engine/display/Stage.h"
#include "gameplay/bosses/BossArt.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "model/user/offers/UserOfferLT.h"
#include "support/GameTest.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

using core::Game;

/// Asks for every text, symbol, armature, picture and level that a row of the shipped design tables leads to. The
/// fixture fails on whatever is reported missing; the tests spell out only what the game would replace silently.
/// One language stands for all, since the packer refuses a text that lacks one.
class DesignContentTest : public test::GameTest {
protected:
    DesignContentTest() {
        levels = {};
        boot();
    }

    /// Pictures and packs arrive on later turns.
    void TearDown() override { host.run(1); }

    static const model::StaticData& design() { return Game::getStaticData(); }
    static void show(const DisplayObjectPtr& art) { Game::getStage().addChild(art); }
    static void expectArmature(const std::string& name) { EXPECT_TRUE(toolkit::animData(name)) << name; }
    static void expectLevel(int id) { EXPECT_TRUE(Game::levels().has(id)) << "level " << id; }
};

TEST_F(DesignContentTest, EveryItemAndPositionHasItsNameAndIcon) {
    constexpr int SPECIAL_BALLS = 3;
    for (const model::Item& item : design().getItems().getAll()) {
        SCOPED_TRACE(item.getModelId());
        // The result is not needed: asking is enough to have a missing text reported.
        item.getName();
        // A chest turns a skin into a ball before anybody sees it.
        if (item.getType() != "skin") {
            // An item without art of its own gets this picture quietly, so it has to be checked by
            // name.
            EXPECT_NE(item.getIconArt().name, "no_icon");
            show(item.getIcon());
            show(item.getIcon(1, true));
        }
        if (item.getType() == model::ItemType::BALLS) {
            show(model::BallGroup::getBallClip(&item));
            // Only balls with the value 3 need a description. For a value of 1 the first half is
            // already true and the text is not looked at.
            EXPECT_TRUE(item.getValue() != SPECIAL_BALLS || !item.getDescription().empty());
        }
    }
    for (const model::Item* boost : design().getItems().getBoostsInGame()) {
        EXPECT_NE(boost->getDescription(), "") << boost->getModelId();
    }
    for (const auto& [key, row] : design().getShop()) {
        // Goes from the table row to the user's position, so a row that the user's shop does not
        // offer is noticed.
        const model::ShopItemPtr position = Game::getUser().getShop().getShopItemById(row["id"].toInt());
        ASSERT_TRUE(position) << "shop position " << key;
        show(position->getIcon());
    }
    // The loop below sees only what the user's bank holds, so a table row missing from it would go
    // unnoticed without this count.
    ASSERT_EQ(Game::getUser().getBank().getAll().size(), design().getBank().size());
    for (const model::UserBankItemPtr& position : Game::getUser().getBank().getAll()) {
        position->getName();
        position->getDescription();
        const std::string& icon = position->getIconName();
        // An icon may be either an armature or a clip, and one of them is enough.
        EXPECT_TRUE(toolkit::animData(icon) || toolkit::clipData(icon)) << icon;
    }
}

TEST_F(DesignContentTest, EveryAreaBossAndTutorCardHasItsArtTextsAndLevels) {
    for (const model::UserArea& progress : Game::getUser().getAreas().getAll()) {
        const model::Area& area = *progress.getArea();
        area.getName();
        show(area.getPreview());
        show(progress.getBackClip());
        show(progress.getEntranceAnim());
        expectArmature(fmt::format("area_{}", area.getId()));
        // An enabled area needs all its levels, a disabled one only its first: from 26 to 50, a
        // disabled area asks for level 26 alone.
        for (int id = area.getFromLevel(); id <= (area.isEnabled() ? area.getToLevel() : area.getFromLevel()); ++id) {
            expectLevel(id);
        }
    }
    for (const model::Boss& boss : design().getBosses().getAll()) {
        boss.getName();
        expectLevel(boss.getBossLevel());
        // The art lists what it lacks as text, which then appears in the failure message.
        EXPECT_EQ(gameplay::BossArt(boss).missing(), "") << "boss " << boss.getId();
    }
    for (const model::BonusLevel& bonus : design().getBonusLevels().getAll()) {
        expectLevel(bonus.getId());
    }
    for (const auto& [key, card] : design().getTutors()) {
        expectLevel(card["level"].toInt());
        core::tr(card["text_key"].toText());
        // A card with a boost is not asked for a title or a picture of its own, only for its level
        // and text.
        if (!card["boost"].truthy()) {
            core::tr(card["title_key"].toText());
            EXPECT_TRUE(runtime().applicationFolder().exists("swf/" + card["img"].toText())) << card["img"].toText();
        }
    }
}

TEST_F(DesignContentTest, EveryOfferAndRewardHasItsArtAndTexts) {
    for (const model::Offer& row : design().getOffers().getAll()) {
        // The offer is built straight from its table row, so it is checked whether or not the user
        // has it at present.
        const auto offer = model::UserOffer::of(row.getId(), *model::UserOfferType::getByType(row.getType()));
        offer->getName();
        offer->getDescription();
        if (offer->needToShowInPanel()) {
            show(offer->getIcon());
        }
        if (const auto race = std::dynamic_pointer_cast<model::UserOfferLT>(offer)) {
            // Lets a turn pass before the art of the race is asked for, as packs arrive on later
            // turns.
            host.run(1);
            race->getEnterDescription();
            show(race->getEnterClip());
            show(race->getBackClip());
            show(race->getEntranceAnim());
            const toolkit::ClipAnimPtr track = toolkit::makeAnimNoCache("area_" + race->artSuffix());
            ASSERT_TRUE(track);
            for (const model::UserOfferLevelLT& level : race->getLevels()) {
                expectLevel(level.getLevel());
                // Labels count from 0 and level ids from 1, so the level with id 1 plays "st_0".
                track->gotoAndPlay(fmt::format("st_{}", level.getId() - 1));
            }
        }
    }
    for (const model::Ability& ability : design().getAbilities().getAll()) {
        ability.getName();
    }
    const model::UserDailyChests& chests = Game::getUser().getDailyChests();
    for (const model::UserDailyChest& chest : {chests.getChest1(), chests.getChest2()}) {
        chest.getTitle();
        chest.getDesc();
        show(chest.getChestAnim());
    }
    for (const std::int64_t id : Game::levels().ids()) {
        // Prizes are found through the existing levels, and a level without one gives null and is
        // passed over.
        if (const model::TankPrize* prize = design().getTankPrizes().getTankByLevelId(static_cast<int>(id))) {
            expectArmature(fmt::format("reward_prize_{}", prize->getColor()));
        }
    }
}

} // namespace
} // namespace rollgrave::app
