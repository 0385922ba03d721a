#include "model/ModelTest.h"
#include "model/ports/Store.h"

#include <fmt/format.h>

namespace rollgrave::test {

using namespace model;

/// Knows a few names of artwork, and spells out what it is asked to format.
class SpellingPresenter final : public Presenter {
public:
    // "Key" exists as a symbol and as an armature, so the test can see which one is preferred. The
    // boost has a different name for each.
    bool hasSymbol(const std::string& name) const override { return name == "boost_add_balls" || name == "Key"; }
    bool hasArmature(const std::string& name) const override { return name == "add_balls" || name == "Key"; }
    ClipPtr draw(const Art&) override { return {}; }
    ClipAnimPtr animate(const Art&) override { return {}; }
    std::pair<ClipPtr, Callback> drawFramed(const Art&, const Art&) override { return {}; }
    ClipPtr drawFieldObject(gameplay::GameContainer&, GameObjectType, int) override { return {}; }
    ClipPtr drawAvatar(const AvatarRequest&) override { return {}; }
    std::string countText(const std::string& key, int count) const override { return fmt::format("{} {}", count, key); }
    std::string currencyText(double value, const std::string& currency, double, bool) const override {
        return fmt::format("{} {}", value, currency);
    }
};

class Presentation : public ModelTest {
protected:
    // Provides the port before a test body runs, so every test in the group already has it.
    Presentation() { providePort<Presenter>(std::make_shared<SpellingPresenter>()); }
};

TEST_F(Presentation, AnItemShowsTheBestArtworkThatExists) {
    using enum Art::Kind;
    // The boost uses its armature only when animation is wanted and its symbol otherwise, while
    // the key gets its armature even without animation. An item with no artwork falls back to
    // "no_icon", and the scale passes through unchanged.
    const struct {
        int itemId;
        bool animated;
        Art::Kind kind;
        const char* name;
    } cases[]{{BALL_2, true, BallPicture, "img/balls/ball_2.png"},
              {KEY, false, Armature, "Key"},
              {BOOST, true, Armature, "add_balls"},
              {BOOST, false, Symbol, "boost_add_balls"},
              {RENEWABLE, true, Symbol, "no_icon"}};
    for (const auto& [itemId, animated, kind, name] : cases) {
        const Art art = item(itemId)->getIconArt(2, animated);
        EXPECT_EQ(std::tuple(art.kind, art.name, art.scale), std::tuple(kind, name, 2));
    }
}

TEST_F(Presentation, BankPricesComeFromTheStoreWhenItKnowsThem) {
    struct OneProduct final : Store {
        std::optional<StoreProduct> getProduct(const std::string& id) override {
            return id == "1" ? std::optional(StoreProduct{"1,99 €", 1.99, "EUR"}) : std::nullopt;
        }
    };
    providePort<Store>(std::make_shared<OneProduct>());
    applyUser(R"({"bank": [{"id": 1, "item": 1, "val": 100, "bonus_val": 100, "sale": 30, "soc_val": 20},
                           {"id": 2, "soc_val": 3, "old_value": 4}]})");
    const auto known = user().getBank().getById("1");
    const auto unknown = user().getBank().getById("2");

    // The name adds the bonus: 100 + 100. The earlier price is worked back from the store's price
    // and the 30 percent sale: 1.99 / 0.7 = 2.84. Position 2 is unknown to the store, so it falls
    // back to its own soc_val and old_value in USD.
    EXPECT_THAT((std::vector{known->getName(), known->getLabel(), known->getWasLabel(), unknown->getLabel(),
                             unknown->getWasLabel()}),
                ElementsAre("200 money", "1,99 €", "2.84 EUR", "3 USD", "4 USD"));
    // (100 + 100) / 100 = 2. Position 2 has neither val nor bonus and still gives 1.
    EXPECT_EQ(known->getXN(), 2);
    EXPECT_EQ(unknown->getXN(), 1);

    // On a portal the same position shows its soc_val as a bare number, even though the store port
    // is still provided.
    runOnPortal("vk");
    EXPECT_EQ(known->getLabel(), "20");
}

TEST_F(Presentation, ABankPositionIsDescribedByTheTextOfItsId) {
    applyUser(R"({"bank": [{"id": 7, "val": 1}, {"id": 8, "val": 1}]})");
    EXPECT_EQ(user().getBank().getById("7")->getDescription(), "Lucky");
    // A missing text shows its key behind an "@" and is reported, so the gap is visible instead of
    // blank.
    EXPECT_EQ(user().getBank().getById("8")->getDescription(), "@bank_desc_8");
    EXPECT_THAT(host.takeProblems(), ElementsAre(R"(missing text "bank_desc_8")"));
}

} // namespace rollgrave::test
