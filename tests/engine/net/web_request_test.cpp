/*
 * Sends requests to the fixture's local server and checks what a caller sees when they end: the
 * reply text, the status code or an error. SendWebRequest() starts a transfer, and the tests then
 * step frames until isDone(), except for refused addresses, which are done at once. Replies marked
 * Held stay open until server.Release(), so a transfer can be observed in flight.
 * HttpTransfers::Running() shows whether ended or aborted requests left a transfer behind.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/core.h"
#include "engine/net/http_transfers.h"
#include "support/loopback_fixture.h"

namespace {
using namespace engine;
using testing_support::ReplyFault;
using testing_support::ServedReply;

// Holds a routine that waits on a request, so destroying its object in mid-wait exercises the
// abort. The outcome stays empty until the request has ended, which is what the test polls.
class RequestHost : public Component {
    ENGINE_COMPONENT(RequestHost)
public:
    std::string outcome;
    // The request is taken by value so that the coroutine frame owns it. A reference to the
    // caller's temporary would dangle after the first suspension.
    Routine Fetch(WebRequest request) {
        co_await request.SendWebRequest();
        // The prefix keeps the outcome non-empty even for a reply without text, so a test waiting
        // on it still finishes.
        outcome = request.hasError() ? "error: " + request.error() : "reply: " + request.text();
    }
};
ENGINE_REGISTER_COMPONENT(RequestHost, "RequestHost", engine::Component)

class WebRequestTest : public testing_support::LoopbackFixture {
protected:
    // Sends and steps frames until the request is done.
    void Run(WebRequest& request) {
        (void)request.SendWebRequest();
        // A fatal failure here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return request.isDone(); })) << request.url();
    }
};

TEST_F(WebRequestTest, PostSendsItsRawBodyWithNoAddedHeaderAndGetReadsTheReply) {
    server.Serve("/echo", ServedReply::Json(R"({"code":"0000"})"));
    auto post = WebRequest::Post(server.Url("/echo?a=1"), R"({"x":"y z"})", Trusting());
    auto get = WebRequest::Get(server.Url("/echo"), Trusting());
    Run(post);
    Run(get);

    EXPECT_FALSE(post.hasError()) << post.error();
    EXPECT_EQ(post.responseCode(), 200);
    EXPECT_EQ(post.text(), R"({"code":"0000"})");
    EXPECT_EQ(get.text(), R"({"code":"0000"})");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/echo?a=1");
    EXPECT_EQ(requests[0].body, R"({"x":"y z"})");
    // HTTP libraries may add both of these to a POST by themselves; here neither may be sent
    // unless the caller asked for it.
    EXPECT_FALSE(requests[0].HasHeader("Expect"));
    EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
    EXPECT_EQ(requests[1].method, "GET");
}

TEST_F(WebRequestTest, AnErrorStatusIsAnErrorThatNamesItAndKeepsTheReply) {
    server.Serve("/broken", ServedReply::Text("server trouble", 500));
    server.Serve("/empty", ServedReply::Json(""));
    auto broken = WebRequest::Post(server.Url("/broken"), "{}", Trusting());
    // Nothing is served at this path, so the server's own 404 is what the request must name.
    auto missing = WebRequest::Get(server.Url("/nowhere"), Trusting());
    auto empty = WebRequest::Get(server.Url("/empty"), Trusting());
    Run(broken);
    Run(missing);
    Run(empty);

    EXPECT_TRUE(broken.hasError());
    EXPECT_NE(broken.error().find("500"), std::string::npos) << broken.error();
    // An error status does not discard the body, so a caller can still read what the server had to
    // say.
    EXPECT_EQ(broken.text(), "server trouble");
    EXPECT_EQ(broken.responseCode(), 500);
    EXPECT_NE(missing.error().find("404"), std::string::npos) << missing.error();
    // An empty body with a success status is a valid reply, not an error.
    EXPECT_FALSE(empty.hasError());
    EXPECT_EQ(empty.text(), "");
}

TEST_F(WebRequestTest, TransportFailuresEndInAnErrorText) {
    server.Serve("/held", ServedReply::Text("late").With(ReplyFault::Held));
    server.Serve("/big", ServedReply::Text(std::string(5000, 'x')));
    server.Serve("/dropped", ServedReply::Text(std::string(200, 'x')).With(ReplyFault::Dropped));
    HttpOptions quick = Trusting();
    // The held reply is not released until all cases are done, so only this limit can end that
    // request.
    quick.timeoutSeconds = 0.4;
    HttpOptions small = Trusting();
    // The served body is 5000 bytes, five times the cap.
    small.maxReplyBytes = 1000;

    struct Case {
        const char* name;
        WebRequest request;
        // Looked up as a fragment of the error text. "imeout" leaves out its first letter so that
        // either capitalisation matches.
        std::string expected;
    } cases[] = {
        {"untrusted certificate", WebRequest::Get(server.Url("/big")), "certificate"},
        {"time limit", WebRequest::Get(server.Url("/held"), quick), "imeout"},
        {"size cap", WebRequest::Get(server.Url("/big"), small), "Reply larger than 1000 bytes"},
        {"dropped", WebRequest::Get(server.Url("/dropped"), Trusting()), ""},
        {"nobody listening", WebRequest::Get("https://127.0.0.1:1/", Trusting()), ""},
    };
    // All are started before any waiting, so the cases overlap and the test takes about as long as
    // the slowest one.
    for (auto& c : cases) (void)c.request.SendWebRequest();
    ASSERT_TRUE(StepUntil([&] {
        for (auto& c : cases)
            if (!c.request.isDone()) return false;
        return true;
    }));
    server.Release();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.request.hasError());
        EXPECT_NE(c.request.error().find(c.expected), std::string::npos) << c.request.error();
    }
    EXPECT_EQ(HttpTransfers::Running(), 0u);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpokenRedirectsIncluded) {
    server.Serve("/old", ServedReply::Text("", 302).Header("Location", "/new"));
    server.Serve("/new", ServedReply::Text("moved here"));
    // The first address is plain HTTP or HTTPS and passes, so the scheme has to be checked again
    // when the redirect is followed.
    server.Serve("/to-file", ServedReply::Text("", 302).Header("Location", "file:///etc/hostname"));
    auto redirected = WebRequest::Get(server.Url("/old"), Trusting());
    auto toFile = WebRequest::Get(server.Url("/to-file"), Trusting());
    Run(redirected);
    Run(toFile);
    EXPECT_EQ(redirected.text(), "moved here");
    EXPECT_TRUE(toFile.hasError());
    EXPECT_EQ(toFile.text(), "");

    for (const char* refused : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "gopher://x"}) {
        auto request = WebRequest::Get(refused);
        (void)request.SendWebRequest();
        // No frame has been stepped: a refused address ends inside SendWebRequest() itself, so
        // callers must cope with a request that is done immediately.
        EXPECT_TRUE(request.isDone()) << refused;
        EXPECT_NE(request.error().find("Refused address"), std::string::npos) << refused;
    }
}

TEST_F(WebRequestTest, AHeldReplyNeverStallsTheFrames) {
    server.Serve("/held", ServedReply::Text("at last").With(ReplyFault::Held));
    auto request = WebRequest::Get(server.Url("/held"), Trusting());
    (void)request.SendWebRequest();
    auto start = std::chrono::steady_clock::now();
    // If any frame waited for the held reply, the loop would block and overrun the time limit
    // below.
    Step(120);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Shows that the transfer really was open during all the frames just timed.
    EXPECT_FALSE(request.isDone());
    EXPECT_LT(seconds, 2.0);
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.text(), "at last");
}

TEST_F(WebRequestTest, ARoutineAwaitsItsRequestAndStoppingItAbortsTheTransfer) {
    server.Serve("/quick", ServedReply::Text("hello"));
    server.Serve("/held", ServedReply::Text("never").With(ReplyFault::Held));
    auto* waiter = GameObject::Create("Waiter")->AddComponent<RequestHost>();
    auto* doomed = GameObject::Create("Doomed")->AddComponent<RequestHost>();
    waiter->StartCoroutine(waiter->Fetch(WebRequest::Get(server.Url("/quick"), Trusting())));
    doomed->StartCoroutine(doomed->Fetch(WebRequest::Get(server.Url("/held"), Trusting())));
    ASSERT_TRUE(StepUntil([&] { return !waiter->outcome.empty(); }));
    EXPECT_EQ(waiter->outcome, "reply: hello");
    // The quick request has ended, so the one still running belongs to the doomed object.
    EXPECT_EQ(HttpTransfers::Running(), 1u);

    DestroyImmediate(doomed->gameObject());
    // The count is read one frame after the destruction, and before the server lets go of the
    // reply, so it falls to zero because of the abort and not because the reply arrived.
    Step();
    EXPECT_EQ(HttpTransfers::Running(), 0u);
    server.Release();
}

}  // namespace
