#include "engine/display/texture/PictureCodec.h"
#include "social/SocialTest.h"
#include "social/Utils.h"
#include "social/adapters/web/kit/PostRequest.h"
#include "social/adapters/web/ok/OKServiceProvider.h"
#include "social/adapters/web/ok/PhotoRequests.h"
#include "social/adapters/web/ok/UploaderPhotoV2.h"
#include "support/LoopbackServer.h"
#include "support/PatientNetwork.h"
#include "support/ScriptedHttpClient.h"
#include "support/ScriptedPage.h"

namespace rollgrave::test {
namespace {

using namespace social;
using testing::ElementsAre;

class PhotoUploads : public SocialTest {
protected:
    static Value sessionAt(const std::string& server) {
        return Value::object({{"api_server", server},
                              {"application_key", "APPKEY"},
                              {"session_key", "SESSION"},
                              {"session_secret_key", "SECRET"}});
    }

    DataPhoto photo(std::string_view file = "PIXELS") {
        return {[this](const std::string& result) { results.push_back(result); }, toBytes(file), "Nice", "Shot"};
    }

    std::vector<std::string> results;
};

// The digests in this file come from Python's hashlib.
TEST_F(PhotoUploads, PhotoRequestsSortByNameAndRestCallsByWholePair) {
    Value arguments = Value::object({{"a1", 1}, {"a", 2}});
    EXPECT_EQ(PhotoRequests::CalculateHash(arguments, "SECRET"), "158705b3e796e22d019e6c57e9f697f8");
    EXPECT_EQ(social::Utils::generateSignature(arguments, "SECRET"), "8466f89ccba725e7b9aee6914aaa18f2");
}

TEST_F(PhotoUploads, TheUploaderAsksUploadsAndCommitsOverHttp) {
    providePort<HttpClient>(patientNetwork());
    LoopbackServer server({});
    server.setHandler([url = server.url()](const HttpRequest& request) {
        const std::string answer = contains(request.url, "getUploadUrl")
                                       ? R"({"photo_ids":["P"],"upload_url":")" + url + R"(up"})"
                                   : contains(request.url, "commit") ? "published"
                                                                     : R"({"photos":{"P":{"token":"T"}}})";
        return HttpResponse{.status = 200, .body = toBytes(answer)};
    });
    const UploaderPhotoV2 uploader(photo(), sessionAt(server.url()));
    ASSERT_TRUE(host.runUntil([&] { return !results.empty(); }));

    EXPECT_THAT(results, ElementsAre("published"));
    const std::vector<HttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(
        requests[0].url,
        server.url() +
            "api/photosV2/"
            "getUploadUrl?application_key=APPKEY&session_key=SESSION&format=JSON&sig=d68844b564bfbdb50907e386e3cd8660");
    EXPECT_EQ(requests[1].contentType, "multipart/form-data; boundary=-----");
    EXPECT_EQ(asText(requests[1].body),
              "-------\r\nContent-Disposition: form-data; name=\"Shot\"; filename=\"Shot.JPG\"\r\n"
              "Content-Type: image/jpeg\r\n\r\nPIXELS\r\n---------");
    EXPECT_THAT(requests[2].url, testing::HasSubstr("commit?photo_id=P&token=T&comment=Nice&"));
}

TEST_F(PhotoUploads, TheUploaderReportsEachFailureOnceAndStops) {
    const std::string address = R"({"photo_ids":["P"],"upload_url":"http://up"})";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"User must grant an access"}, "noAccessPhotoalbum"},
        {{R"({"error_code":1})"}, "anotherError"},
        {{"<html>"}, "anotherError"},
        {{address, R"({"error_code":100,"photos":{"P":{"token":"T"}}})"}, "anotherError"},
        {{address, "null"}, "anotherError"},
    };
    for (const auto& [answers, expected] : cases) {
        auto& network = ScriptedHttpClient::provide();
        const UploaderPhotoV2 uploader(photo(), sessionAt("http://ok/"));
        for (std::size_t index = 0; index < answers.size(); ++index) {
            network.answer(index, asBytes(answers[index]));
        }
        host.run(0.1);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(expected)) << answers.back();
        EXPECT_EQ(network.requests.size(), answers.size());
    }
    EXPECT_THROW(UploaderPhotoV2({}, {}), std::invalid_argument);
    EXPECT_THROW(UploaderPhotoV2(photo(""), {}), std::invalid_argument);
    EXPECT_THAT(results, ElementsAre("anotherError"));
}

TEST_F(PhotoUploads, AnUploadServerIsToldTheFormatAndNoSession) {
    auto& network = ScriptedHttpClient::provide();
    OKUploadServiceProvider provider;
    Action upload = Action::ofGlobalUrl("http://up/photo");
    upload.needFixedArgs = true;
    provider.request(std::make_shared<Query>(upload), {}, {});
    EXPECT_EQ(network.requests.at(0).url, "http://up/photo?format=JSON&seq=1");
}

TEST_F(PhotoUploads, ANameCannotBreakOutOfItsHeader) {
    PostRequest form;
    // The low byte of U+010A is a line feed.
    form.writeFileData("a\"\r\n\u010A", {}, "image/jpeg");
    EXPECT_THAT(std::string(asText(form.getPostData())),
                testing::HasSubstr("name=\"a%22%0D%0A%0A\"; filename=\"a%22%0D%0A\u010A.JPG\"\r\n"));
}

TEST_F(PhotoUploads, VkGetsAPngBetweenTwoTextFields) {
    auto& page = ScriptedPage::provide(Value::object({{"sn", "vk"}}));
    auto& network = ScriptedHttpClient::provide();
    Social::init(root, "", "", "", {});
    const auto picture = std::make_shared<Bitmap>(Bitmap::filled(2, 2, {}));
    send(PhotoUpload(picture, "Wins"));
    page.callGame("apiCallback", parseJson(R"([0,{"response":[{"aid":1,"title":"Wins"}]}])"));
    page.callGame("apiCallback", parseJson(R"([1,{"response":{"upload_url":"http://up"}}])"));

    const HttpRequest& upload = network.requests.at(0);
    ASSERT_THAT(upload.contentType, testing::MatchesRegex("multipart/form-data; boundary=[a-y]{32}"));
    const std::string rule = "--" + split(upload.contentType, "=")[1];
    const std::string field = rule + "\r\nContent-Disposition: form-data; name=";
    const std::string png(asText(port<PictureCodec>()->encodePng(*picture)));
    EXPECT_EQ(asText(upload.body), field + "\"Filename\"\r\n\r\nimage.png\r\n" + field +
                                       "\"file1\"; filename=\"image.png\"\r\nContent-Type: image/png\r\n\r\n" + png +
                                       "\r\n" + field + "\"Upload\"\r\n\r\nSubmit Query\r\n" + rule + "--");
}

} // namespace
} // namespace rollgrave::test
