#include "core/settings/BuildConfig.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "host/websocket/LwsWebSocketClient.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapters/stores/WNDSAdapterDual.h"
#include "social/sdk/SdkAdapterTest.h"
#include "social/sdk/StoreHelper.h"
#include "support/ExpectedProblems.h"

#include <thread>

namespace rollgrave::test {

using namespace social;

class StoreBridge : public SdkAdapterTest {
protected:
    static constexpr std::string_view SECRET = "0123456789abcdef0123456789abcdef";

    StoreBridge() {
        // The bridge must not follow this.
        setenv("http_proxy", "127.0.0.1:1", 1);
        core::BuildConfig::current().set("windowsStore.port", std::to_string(helper->port()));
        core::BuildConfig::current().set("windowsStore.secret", std::string(SECRET));
        providePort<WebSocketClient>(std::make_shared<host::LwsWebSocketClient>());
        start("wnds", GUEST);
    }
    ~StoreBridge() override { unsetenv("http_proxy"); }

    const Outcome& pay(const std::string& pid) {
        return send(Payment("", "", pid, 1, "1", Value::object({{"wstoreCode", "sku" + pid}})));
    }

    /// Gives the sockets some real time too.
    void await(const std::function<bool()>& done) {
        const auto isDone = [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return done();
        };
        ASSERT_TRUE(host.runUntil(isDone, 300));
    }

    /// The packet of the helper's frame of that index, once it has come.
    Value received(std::size_t index, std::string_view word = "PAYMENT") {
        await([&] { return helper->frames.size() > index; });
        const std::vector<std::string> pieces = split(helper->frames.at(index), " ");
        EXPECT_EQ(pieces[0], word);
        return parseJson(asText(decodeBase64(pieces.at(1)).value()));
    }

    void sendPacket(const Value& packet) { helper->send("COMPLETE " + encodeBase64(asBytes(toJson(packet)))); }

    static Value replyTo(const Value& request, int code, std::string_view secret = SECRET) {
        const std::string id = request["id"].toText();
        const std::string text =
            fmt::format(R"(code={}error="a \"b\""extra=Objectid={}otherParams=Objecttm=5{})", code, id, secret);
        return Value::object({{"tm", 5},
                              {"id", request["id"]},
                              {"rnd", -1},
                              {"extra", 1.5},
                              {"error", "a \"b\""},
                              {"code", code},
                              {"sig", md5Hex(text)}});
    }

    std::optional<StoreHelper> helper{std::in_place};
};

TEST_F(StoreBridge, PaymentsWaitForTheConnectionAndOutliveItsLoss) {
    EXPECT_FALSE(core::Utils::isFileExists("transactions.amf")) << "the client is made on first use";
    const Outcome& first = pay("1");
    const Outcome& second = pay("2");
    const Value request = received(0);
    const Value next = received(1);
    EXPECT_EQ(helper->origin, "*");
    EXPECT_THAT(request.keys(), testing::UnorderedElementsAre("id", "rnd", "tm", "otherParams"));
    EXPECT_EQ(toJson(request["otherParams"]), R"({"pid":"1","sku":"sku1"})");
    EXPECT_EQ(next["id"], request["id"].toInt() + 1);
    sendPacket(replyTo(next, 1));
    await([&] { return second.isAnswered(); });
    EXPECT_EQ(second.result().value()["code"], 1);

    const int port = helper->port();
    helper.reset();
    await([&] { return printed("Connection Failure"); });
    const Outcome& third = pay("3");
    helper.emplace(port);
    const Value afterwards = received(0);
    EXPECT_EQ(afterwards["otherParams"]["pid"], "3");
    sendPacket(replyTo(afterwards, 2));
    sendPacket(replyTo(request, 0));
    await([&] { return first.isAnswered(); });
    EXPECT_EQ(first.errorType(), "no error");
    EXPECT_EQ(third.errors.at(0).toString(), R"(Error: Payment Not Purchased  Object: 2 a "b")");
    EXPECT_EQ(helper->frames.size(), 1) << "nothing is paid for twice";
    EXPECT_EQ(core::Utils::readAmf("transactions.amf")["transactionID"], request["id"].toInt() + 3);
    expectProblems(host, {"property extra not found"});
}

TEST_F(StoreBridge, RefusesAWrongSignature) {
    const std::function<Value(const Value&)> forgeries[] = {
        [](const Value& request) { return replyTo(request, 0, "another secret"); },
        [](const Value& request) { return replyTo(request, 2).set("code", 0); },
        [](const Value& request) { return replyTo(request, 0).set("sig", nullptr); },
        [](const Value& request) { return replyTo(request, 0).set("tm", nullptr); },
    };
    for (std::size_t index = 0; index < std::size(forgeries); ++index) {
        const Outcome& payment = pay("1");
        sendPacket(forgeries[index](received(index)));
        await([&] { return payment.isAnswered(); });
        EXPECT_EQ(payment.errors.at(0).toString(), "Error: Payment Signature Error  Object: 6 sign error");
    }
    expectProblems(host, {"property extra not found"});
}

TEST_F(StoreBridge, DropsMalformedFramesAndEndsTheConnectionOnAHugeOne) {
    const Outcome& products = send(WNDSProductInfo({"a"}));
    const Value request = received(0, "PRODUCT_INFO");
    for (const char* frame : {"WORD", "WORD !!", "WORD WzFd", "WORD e30="}) {
        helper->send(frame);
    }
    const std::string longerThanAChunk(100'000, 'x');
    sendPacket(replyTo(request, 0).set("otherParams", Value::object({{"needSkus", longerThanAChunk}})));
    await([&] { return products.isAnswered(); });
    EXPECT_TRUE(products.result().value() == longerThanAChunk);
    EXPECT_TRUE(printed("Malformed message dropped"));

    helper->send(std::string(WNDSWebsocketClient::LONGEST_FRAME + 1, 'x'));
    await([&] { return printed("a message is too long"); });
    const Outcome& consumed = send(WNDSConsume("a", "order"));
    sendPacket(replyTo(received(1, "CONSUME"), 0));
    await([&] { return consumed.isAnswered(); });
    EXPECT_TRUE(consumed.result().truthy());
    expectProblems(host, {"property extra not found"});
}

TEST_F(StoreBridge, TheStoresCurrencyReachesTheProfile) {
    const Promise currency = dynamic_cast<WNDSAdapterDual&>(*Social::adapter()).getCurrency();
    sendPacket(replyTo(received(0, "GET_CURRENCY"), 0).set("otherParams", Value::object({{"currency", "PLN"}})));
    await([&] { return currency.isFulfilled(); });
    EXPECT_EQ(ask(UserInfo()).result().profile().value().currencyName(), "PLN");
    expectProblems(host, {"property extra not found"});
}

TEST_F(StoreBridge, APaymentThatCannotBeMadeFails) {
    providePort<WebSocketClient>(nullptr);
    for (const std::string_view key : {"wnds", "steam"}) {
        start(key);
        EXPECT_EQ(ask(Payment("", "", "7")).errors.at(0).object, "No windows store code for pid 7");
        const Outcome& payment = pay("7");
        host.step();
        EXPECT_EQ(payment.errors.size(), 1);
    }
}

} // namespace rollgrave::test
