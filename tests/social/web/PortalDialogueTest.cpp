// Plays the dialogues of portals.dialogues. In each line the test acts, or the adapter must:
//   start PARAMETERS          a new run on that portal
//   send COMMAND [ARGUMENTS]  the game sends one of `SAMPLE_COMMANDS`
//   hears CALLBACK ARGUMENTS  the page calls the game
//   gets STATUS BODY          a real HTTP server answers the oldest request
//   calls, asks, opens        the adapter calls the page, sends a request, opens the browser
//   done, fails               it answers a command
//   facts                     its name, uid, appUser, community, referrer and wall parameters
// "let NAME TEXT" abbreviates a text as <NAME>; <SERVER> is the server's address.

#include "engine/display/texture/Bitmap.h"
#include "social/SocialTest.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapter/actions/PortalActions.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackServer.h"
#include "support/PatientNetwork.h"
#include "support/ScriptedHttpClient.h"
#include "support/ScriptedPage.h"

#include <fmt/format.h>
#include <fstream>

namespace rollgrave::test {
namespace {

using namespace social;
using Dialogue = std::vector<std::string>;

template <class Command>
SocialActionPtr shared(Command command) {
    return std::make_shared<Command>(std::move(command));
}

#define SAMPLE(Command, ...)                                                                                           \
    {                                                                                                                  \
#Command, []([[maybe_unused]] const Value& given) { return shared(Command(__VA_ARGS__)); }                     \
    }

const std::map<std::string, SocialActionPtr (*)(const Value&)> SAMPLE_COMMANDS{
    SAMPLE(Advertising, given[0].toText()),
    SAMPLE(AdvertisingPreroll),
    SAMPLE(AppFriendsInfo, given[0].toInt(), given[1].toInt()),
    SAMPLE(BlackList, 10, 2),
    SAMPLE(CheckCommunity, given[0].textOr()),
    SAMPLE(CheckInLeftMenu),
    SAMPLE(FBCreditCardPromoOffer, "Gold", "Pack", "12"),
    SAMPLE(FBMobilePayment, "Gold", "Pack", Value::object({{"pricepoint_id", "P"}}), 5, 3, "1.5"),
    SAMPLE(FBMobilePricepoints),
    SAMPLE(FBScoreApi, 900),
    SAMPLE(FBViralGraph, "win", "level", given[0], "Look"),
    SAMPLE(FriendsInfo, given[0].toInt(), given[1].toInt()),
    SAMPLE(GetAlbums),
    SAMPLE(Invite, "Come", Value::object({{"request_key", "k"}, {"to", "3"}})),
    SAMPLE(IsLike),
    SAMPLE(LeftMenuApplication),
    SAMPLE(NNBalance),
    SAMPLE(Payment, "Gold", "Pack", "12", 5, "1", given[0]),
    SAMPLE(PaymentOffer),
    SAMPLE(PhotoUpload, std::make_shared<Bitmap>(Bitmap::filled(2, 2, {})), "Wins"),
    SAMPLE(SetStatus, "Hi", "http://l"),
    SAMPLE(SocialRequest, "Hi", given[0].textOr(), "key", "http://g", "Gift"),
    SAMPLE(SocialRequestDelete, split("1,2", ",")),
    SAMPLE(Subscription, "Gold", "Pack", "12", 5, "1"),
    SAMPLE(UserInfo, given[0].textOr()),
    SAMPLE(Users, split("1,2", ",")),
    SAMPLE(VKOnWindowFocus),
    // Image, uid, action, and whether it has parameters.
    SAMPLE(WallPost, "Title", "Body", given[0].textOr(), given[1].textOr(), "http://l", given[2].textOr(),
           given[3].truthy() ? Value::object({{"a", 1}, {"b", "x&y_z"}}) : Value()),
    SAMPLE(WDGetBalance),
    SAMPLE(YBMiniMail, "Hi", "1"),
    SAMPLE(YBNGWordFilter, "Hi"),
    SAMPLE(YBTextData, "Hi", given[0].toText(), given[1].truthy()),
};

#undef SAMPLE

/// The first word, and what follows its blank.
std::pair<std::string, std::string> cutWord(std::string_view text) {
    const std::size_t blank = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, blank)), std::string(trim(text.substr(blank)))};
}

std::string listed(std::string heading, const std::vector<Profile>& profiles) {
    for (const Profile& profile : profiles) {
        heading += " " + (profile.uid().empty() ? std::string(R"("")") : profile.uid());
    }
    return heading;
}

std::string described(const SocialResult& result) {
    if (const auto user = result.profile()) {
        return join({user->uid(), user->fname(), user->sname(), user->gender(), user->url(), user->photo(),
                     user->photoBig(), user->photoSmall(), user->lang().value_or(""), user->bday(),
                     user->currencyName().value_or("")},
                    "|");
    }
    if (result.holds<Profiles>()) {
        return listed("page", result.profiles().page) + (result.profiles().hasNextPage ? " and more" : "");
    }
    if (result.holds<std::vector<Album>>()) {
        std::string text = "albums";
        for (const Album& album : result.albums()) {
            text += " " + album.id + "=" + album.name;
        }
        return text;
    }
    return result.holds<Value>() ? toJson(result.value()) : listed("users", result.users());
}

class PortalDialogues : public SocialTest, private HttpClient {
protected:
    std::vector<Dialogue> readDialogues() const {
        std::vector<Dialogue> dialogues;
        std::map<std::string, std::string> abbreviations{{"SERVER", server.url()}};
        std::ifstream file(TESTS_DIR "/social/web/portals.dialogues");
        for (std::string line; std::getline(file, line);) {
            for (const auto& [name, text] : abbreviations) {
                line = replaceAll(line, "<" + name + ">", text);
            }
            const auto [word, rest] = cutWord(trim(line));
            if (word == "let") {
                abbreviations.insert(cutWord(rest));
            } else if (word == "start") {
                dialogues.push_back({line});
            } else if (!word.empty() && word != "#") {
                dialogues.back().emplace_back(trim(line));
            }
        }
        return dialogues;
    }

    /// Acts the test's lines, and gives them back with the adapter's in between.
    Dialogue play(const Dialogue& dialogue) {
        for (const std::string& line : dialogue) {
            const auto [word, rest] = cutWord(line);
            const auto [name, arguments] = cutWord(rest);
            const std::size_t openedBefore = host.openedUrls().size();
            if (word == "start" || word == "send" || word == "hears" || word == "gets") {
                transcript_.push_back(line);
            }
            if (word == "start") {
                start(parseJson(rest));
            } else if (word == "send") {
                sendSample(name, tryParseJson(arguments).value_or(Value()));
            } else if (word == "hears" && page_) {
                page_->callGame(name, parseJson(arguments));
            } else if (word == "gets") {
                answerOldestRequest({.status = std::stoi(name), .body = toBytes(arguments)});
            } else if (word == "facts") {
                transcript_.push_back(fmt::format("facts {}|{}|{}|{}|{}|{}", Social::adapter()->getName(),
                                                  Social::uid(), Social::appUser(), Social::communityURL(),
                                                  Social::flashVarsReferrer(), toJson(Social::wallParams())));
            }
            runtime().poll();
            if (host.openedUrls().size() > openedBefore) {
                transcript_.push_back("opens " + host.openedUrls().back());
            }
        }
        return std::exchange(transcript_, {});
    }

    LoopbackServer server{{}};
    bool usesServer = true; ///< Off, requests are answered without the wire.
    bool hasPage = true;

private:
    void start(const Value& parameters) {
        restart();
        network_ = std::make_unique<ScriptedHttpClient>();
        answered_ = 0;
        providePort<HttpClient>(*this);
        page_ = hasPage ? &ScriptedPage::provide() : nullptr;
        if (page_) {
            page_->onCall = [this](const std::string& call) { transcript_.push_back("calls " + call); };
        }
        Social::init(root, "", "", "", {}, parameters);
    }

    void sendSample(const std::string& name, const Value& given) {
        Social::request(
            SAMPLE_COMMANDS.at(name)(given),
            [this, name](const SocialResult& result) {
                transcript_.push_back("done " + name + " " + described(result));
            },
            [this, name](const SocialError& error) {
                transcript_.push_back(fmt::format("fails {} {} {}", name, error.type, toJson(error.object)));
            });
    }

    Handle send(HttpRequest request, Completion completion) override {
        transcript_.push_back((request.method == HttpRequest::Method::Post ? "asks POST " : "asks GET ") + request.url);
        return network_->send(std::move(request), std::move(completion));
    }

    void answerOldestRequest(HttpResponse response) {
        if (answered_ == network_->requests.size()) {
            return;
        }
        if (usesServer) {
            response = overTheWire(network_->requests[answered_], response);
        }
        network_->answer(answered_++, response.body, response.status);
    }

    HttpResponse overTheWire(const HttpRequest& request, const HttpResponse& response) {
        server.setHandler([response](const HttpRequest&) { return response; });
        host::CurlHttpClient curl({.leastWait = PATIENT_WAIT_SECONDS});
        std::optional<HttpResponse> received;
        curl.send(request, [&](const HttpResponse& answer) { received = answer; });
        while (!received) {
            curl.poll();
            runtime().poll();
        }
        EXPECT_EQ(server.requests().back().url, request.url);
        return *received;
    }

    ScriptedPage* page_ = nullptr;
    std::unique_ptr<ScriptedHttpClient> network_;
    std::size_t answered_ = 0;
    Dialogue transcript_;
};

TEST_F(PortalDialogues, GoAsWritten) {
    const std::vector<Dialogue> dialogues = readDialogues();
    ASSERT_FALSE(dialogues.empty());
    for (const Dialogue& dialogue : dialogues) {
        const Dialogue played = play(dialogue);
        const auto [written, happened] = std::ranges::mismatch(dialogue, played);
        EXPECT_EQ(happened == played.end() ? "" : *happened, written == dialogue.end() ? "" : *written)
            << "in step " << written - dialogue.begin() << " after " << dialogue[0];
    }
    EXPECT_FALSE(printed("SESSION") || printed("APPKEY") || printed("apikey=KEY"));
    expectProblems(host, {"Wrong page"});
}

/// The line with garbage in place of what the page or the portal says; none for other lines.
std::optional<std::string> garbled(const std::string& line, const std::string& garbage) {
    const auto [word, rest] = cutWord(line);
    const auto [name, arguments] = cutWord(rest);
    if (word == "gets") {
        return "gets 200 " + garbage;
    }
    if (word != "hears") {
        return std::nullopt;
    }
    const std::string first = name == "apiCallback" ? toJson(parseJson(arguments)[0]) : garbage;
    return fmt::format("hears {} [{},{}]", name, first, garbage);
}

TEST_F(PortalDialogues, SurviveGarbageInPlaceOfEachAnswer) {
    usesServer = false;
    const std::string garbage[] = {
        "null",
        "-1e308",
        R"("%\u0000=_")",
        "[null,[],7]",
        R"({"4294967294":{},"response":[null,"x"],"data":[0],"users":7})",
        R"({"response":{"user_id":{},"id":[[]],"items":{}},"user_id":1,"birthday":1e300,"name":" ","photo_ids":3})",
    };
    for (const Dialogue& dialogue : readDialogues()) {
        for (std::size_t step = 0; step < dialogue.size(); ++step) {
            for (const std::string& rubbish : garbage) {
                if (const auto line = garbled(dialogue[step], rubbish)) {
                    Dialogue changed = dialogue;
                    changed[step] = *line;
                    ASSERT_NO_THROW(play(changed)) << *line << " after " << dialogue[0];
                }
            }
        }
    }
    expectProblems(host, {"Wrong page"});
}

TEST_F(PortalDialogues, WithoutAPageNobodyIsPaidForAndTwoAdaptersRefuseToStart) {
    hasPage = usesServer = false;
    for (const Dialogue& dialogue : readDialogues()) {
        if (contains(dialogue[0], R"("sn":"ok")") || contains(dialogue[0], R"("sn":"site")")) {
            EXPECT_THROW(play(dialogue), std::runtime_error);
        } else {
            EXPECT_THAT(play(dialogue), testing::Not(testing::Contains("done Payment true"))) << dialogue[0];
        }
    }
    expectProblems(host, {"Wrong page"});
}

} // namespace
} // namespace rollgrave::test
