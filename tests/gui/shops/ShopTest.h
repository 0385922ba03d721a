#pragma once

#include "core/Game.h"
#include "model/ports/Store.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "support/WindowTest.h"
#include "toolkit/clips/ClipText.h"

namespace rollgrave::test {

/// Windows on the shipped economy, with a store that only notes what it is asked for.
class ShopTest : public WindowTest {
protected:
    struct NotingStore final : model::Store {
        std::optional<model::StoreProduct> getProduct(const std::string& id) override {
            return model::StoreProduct{.formattedPrice = "price of " + id};
        }
        void makePurchase(const std::string& id, const std::function<void()>&, const Value& reference) override {
            purchases.push_back(id + " from " + reference["bk_ref"].toText());
        }

        std::vector<std::string> purchases;
    };

    ShopTest() {
        providePorts = [this] { providePort<model::Store>(store); };
    }

    static model::UserData& user() { return core::Game::getUser(); }
    static const model::Item& item(std::string_view modelId) {
        return *core::Game::getStaticData().getItems().getByModelId(modelId);
    }
    static std::string topWindow() {
        return layer().isEmpty() ? "none" : std::string(layer().getTopWindow()->getClassName());
    }

    /// Waits until the window has opened, and gives its content.
    toolkit::Clip& opened(const gui::CommonWindowPtr& window) {
        host.run(1.5);
        return window->content();
    }
    void press(const DisplayObject& node) {
        tap(node);
        host.run(1.5);
    }
    /// Makes the game believe in a count that the server knows nothing of.
    static void pretendToOwn(std::string_view modelId, int count) {
        user().changeUserDataFromServer(Value::object(
            {{"user", Value::object({{"items", Value::object({{std::to_string(item(modelId).getId()), count}})}})}}));
    }

    NotingStore store;
};

} // namespace rollgrave::test
