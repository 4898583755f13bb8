#include "common/net/http.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

#include "common/net/background_task.h"
#include "tests/support/home.h"
#include "tests/support/web_server.h"

namespace zandor {
namespace {

using namespace test;
using namespace testing;

auto failsWith(const char* text) {
    return ThrowsMessage<NetworkError>(HasSubstr(text));
}

struct Http : Test {
    HttpRequest request(const std::string& target, const std::string& scheme = "https://") const {
        return {scheme + site.host() + target, ConnectionSettings::fromInstallation()};
    }

    MakerSite site;
};

TEST_F(Http, AnAddressAnswersWith200Or302Only) {
    const struct {
        int status;
        bool answers;
    } cases[] = {{200, true}, {302, true}, {301, false}, {204, false}, {404, false}, {500, false}};
    for (const auto& [status, answers] : cases) {
        site.answer("/a", {{.status = status, .location = "/missing"}});
        EXPECT_EQ(CheckUrl(request("/a")), answers) << status;
    }
    site.answer("/a", {{.body = "rubbish\r\n\r\n", .manner = WebAnswer::NotHttp}});
    EXPECT_FALSE(CheckUrl(request("/a")));
    EXPECT_FALSE(CheckUrl({}));
}

TEST_F(Http, TheAddressTestAddsAMissingSchemeAndWaitsForNoBody) {
    site.answer("/a", {{.body = "a whole setup program", .manner = WebAnswer::HeldHalfway}});
    EXPECT_TRUE(CheckUrl(request("/a", "")));
    EXPECT_TRUE(CheckUrl(request("/a", "HTTPS://")));

    const auto requests = site.requests();
    ASSERT_THAT(requests, ElementsAre(Field(&WebRequest::secure, false), Field(&WebRequest::secure, true)));
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_THAT(requests[0].headers, Contains(Pair("User-Agent", "InetURL:/1.0")));
}

TEST_F(Http, RefusesAnUnknownAuthorityAndAnotherHostsCertificate) {
    CertificateAuthority stranger;
    const WebServer impostor(stranger.issue("DNS:other.example"));
    const HttpRequest requests[] = {
        {"https://" + site.host()},
        {"https://" + site.host(), {stranger.certificate()}},
        {"https://" + impostor.host(), {stranger.certificate()}},
    };
    for (const HttpRequest& request : requests)
        EXPECT_THAT([&] { httpGet(request); }, failsWith("certificado"));
    EXPECT_THAT(site.requests(), IsEmpty());
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(Http, TellsTheUserInPortugueseAndLeavesLibcurlsDetailOnStandardError) {
    CertificateAuthority stranger;
    const WebServer impostor(stranger.issue());
    site.answer("/a", {{.body = std::string(5'000, 'x'), .manner = WebAnswer::CutShort}});
    const struct {
        std::string url;
        std::string shown;
        std::string detail;
    } cases[] = {
        {request("/a").url, "A conexão com o servidor foi interrompida", "transfer closed with"},
        {"https://" + impostor.host(), "O certificado do servidor não é confiável",
         "SSL certificate problem"},
        {"https://127.0.0.1:1", "Não foi possível conectar ao servidor", "Failed to connect"},
    };
    for (const auto& [url, shown, detail] : cases) {
        internal::CaptureStderr();
        try {
            httpGet({url, ConnectionSettings::fromInstallation()});
            ADD_FAILURE() << url;
        } catch (const NetworkError& error) {
            EXPECT_EQ(error.what(), shown) << url;
        }
        EXPECT_THAT(internal::GetCapturedStderr(), AllOf(StartsWith(shown + ": "), HasSubstr(detail))) << url;
    }
}

TEST_F(Http, FollowsRedirectsToHttpsOnly) {
    site.answer("/end", {{"arrived"}});
    site.answer("/a", {{.body = "moved", .status = 302, .location = "/end"}});
    EXPECT_EQ(httpGet(request("/a")), "arrived");

    for (const std::string& location :
         {request("/end", "http://").url, "file://" + writeFile("secret", "x").string(), std::string("/a")}) {
        site.answer("/a", {{.status = 302, .location = location}});
        EXPECT_THROW(httpGet(request("/a")), NetworkError) << location;
    }
    EXPECT_THAT(site.requests(), Each(Field(&WebRequest::secure, true)));
}

TEST_F(Http, GivesUpOnASilentOrEndlessServer) {
    HttpRequest impatient = request("/a");
    impatient.connection.patience = std::chrono::seconds(1);
    site.answer("/a", {{.body = "late", .manner = WebAnswer::Silent}});
    EXPECT_THAT([&] { httpDownload(impatient, home() / "file"); }, failsWith("não respondeu a tempo"));

    site.answer("/a", {{std::string(1'000'000, '1')}});
    EXPECT_THAT([&] { httpGet(request("/a")); }, failsWith("grande demais"));
}

TEST_F(Http, ADownloadAppearsWholeOrNotAtAll) {
    const Path folder = home() / "downloads";
    platform::makeFolders(folder);
    const std::string body(300'000, 'x');
    const WebAnswer failures[] = {
        {.body = body, .manner = WebAnswer::CutShort},
        {.body = body, .manner = WebAnswer::CutShortUnannounced},
        {.body = body, .manner = WebAnswer::NotHttp},
        {.body = body, .status = 206},
        {.body = body, .status = 500},
        {.status = 404},
    };
    for (const WebAnswer& failure : failures) {
        site.answer("/a", {failure});
        EXPECT_THROW(httpDownload(request("/a"), folder / "file"), NetworkError) << &failure - failures;
        EXPECT_THAT(namesIn(folder), IsEmpty());
    }

    for (const auto manner : {WebAnswer::Whole, WebAnswer::Chunked}) {
        site.answer("/a", {{.body = body, .manner = manner}});
        httpDownload(request("/a"), folder / "file");
        EXPECT_TRUE(readText(folder / "file") == body);
    }
}

TEST_F(Http, ATaskThatGoesStopsItsRequestAndIsNotHeardOfAgain) {
    site.answer("/a", {{.manner = WebAnswer::Silent}});
    HttpRequest endless = request("/a");
    endless.connection.patience = std::chrono::hours(1);
    {
        BackgroundTask task;
        task.start(
            [&](const std::stop_token& stop) {
                endless.stop = stop;
                return httpGet(endless);
            },
            [](const auto&) { ADD_FAILURE(); });
        ASSERT_TRUE(eventually([&] { return !site.requests().empty(); }));
    }
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace zandor
