/*
 * Serves the replies a test has set up and records what was asked. Requests arrive on the HTTP
 * library's threads and pass through one handler, which copies them into a RecordedRequest, gets
 * the reply from Handle and writes it out. Routes, the fallback, the record and the two wake-up
 * flags are shared with the test's thread under one mutex. Start-up goes from certificate to
 * server to port to thread, and the port stays 0 when a step before the thread fails.
 */
#include "support/loopback_https_server.h"

#include <httplib.h>

#include <strings.h>

#include <chrono>

#include "engine/core/log.h"
#include "support/test_certificate.h"

namespace testing_support {

// A missing parameter and an empty one both give "". If a name was sent more than once, which of
// its values comes back is not fixed.
std::string RecordedRequest::Param(const std::string& name) const {
    auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

// HTTP header names ignore case but the map's ordering does not, so this walks all entries instead
// of using find.
bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return true;
    return false;
}

ServedReply ServedReply::Json(std::string body, int status) {
    ServedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

ServedReply ServedReply::Text(std::string body, int status) {
    ServedReply reply = Json(std::move(body), status);
    reply.contentType = "text/plain";
    return reply;
}

// Returns the reply itself so calls can be chained, as in Json("{}").With(ReplyFault::Slow, 0.5).
// Only Slow reads the delay.
ServedReply& ServedReply::With(ReplyFault kind, double delay) {
    fault = kind;
    delaySeconds = delay;
    return *this;
}

ServedReply& ServedReply::Header(const std::string& name, const std::string& value) {
    headers.emplace(name, value);
    return *this;
}

LoopbackHttpsServer::LoopbackHttpsServer() : folder_("loopback-https") {
    TestCertificate certificate;
    // Leaving here keeps server_ null and port_ at 0, which running() reports as false.
    if (folder_.Path().empty() || !MakeTestCertificate(folder_.Path(), "loopback", certificate)) return;
    caFile_ = certificate.certificateFile;
    server_ = std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    if (!server_->is_valid()) {
        engine::Log::Error("Loopback HTTPS server: the certificate was refused");
        server_.reset();
        return;
    }
    // One request a connection and short socket waits, so stopping never waits on an idle client.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(2, 0);
    server_->set_write_timeout(2, 0);
    auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        RecordedRequest request{in.method, in.path, in.target, {}, {}, in.body};
        request.params.insert(in.params.begin(), in.params.end());
        request.headers.insert(in.headers.begin(), in.headers.end());
        ServedReply reply;
        Handle(request, reply);
        out.status = reply.status;
        for (const auto& [key, value] : reply.headers) out.set_header(key, value);
        if (reply.fault == ReplyFault::Dropped) {
            // The head announces a length and the provider then fails at once, so the client is
            // left waiting for bytes that never come. An empty body announces 64, since a length
            // of 0 would leave nothing missing.
            std::size_t length = reply.body.empty() ? 64 : reply.body.size();
            out.set_content_provider(length, reply.contentType,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else {
            out.set_content(reply.body, reply.contentType.c_str());
        }
    };
    // One pattern takes every path; the real choice is made in Handle, so a test can add routes
    // while the server is already listening.
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    // Binding is separate from listening, so the port is known, and Url() usable, before the
    // thread starts.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        engine::Log::Error("Loopback HTTPS server: no port on 127.0.0.1");
        port_ = 0;
        server_.reset();
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the listening loop runs is lost, and the join would wait for good.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    {
        // The flag changes under the mutex so that a reply between testing it and going to sleep
        // cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    // Stopping makes the listening call return, which lets the join below finish. The thread uses
    // this object's members, so it must be joined before they are destroyed; it is not joinable
    // when start-up gave up early.
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpsServer::Route(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an earlier handler for the same path; a request that has already copied the old one
    // still finishes with it.
    routes_[path] = std::move(handler);
}

void LoopbackHttpsServer::Serve(const std::string& path, ServedReply reply) {
    // The reply is captured by value, so every request gets its own copy of it.
    Route(path, [reply](const RecordedRequest&) { return reply; });
}

void LoopbackHttpsServer::Fallback(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    fallback_ = std::move(handler);
}

void LoopbackHttpsServer::Release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Nothing sets this back, so replies held later go straight through.
        releaseHeld_ = true;
    }
    released_.notify_all();
}

std::vector<RecordedRequest> LoopbackHttpsServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LoopbackHttpsServer::Count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (const auto& request : requests_) count += request.path == path ? 1 : 0;
    return count;
}

void LoopbackHttpsServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

void LoopbackHttpsServer::Handle(const RecordedRequest& request, ServedReply& reply) {
    // The handler is copied out and called without the lock. It may therefore call Count or Route,
    // which take the same non-recursive mutex, and a slow one does not block other requests.
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        auto found = routes_.find(request.path);
        if (found != routes_.end()) handler = found->second;
        else handler = fallback_;
    }
    if (!handler) {
        reply.status = 404;
        reply.body = "not found";
        reply.contentType = "text/plain";
        return;
    }
    reply = handler(request);
    if (reply.fault == ReplyFault::Slow) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waiting on the condition, unlike a plain sleep, lets the destructor cut the delay short.
        // Release() wakes this too, but the predicate looks only at stopping_, so the wait goes
        // on.
        released_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopping_; });
    } else if (reply.fault == ReplyFault::Held) {
        std::unique_lock<std::mutex> lock(mutex_);
        // When the 20 s run out the reply is sent all the same, as if it had been released.
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return releaseHeld_ || stopping_; });
    }
}

}  // namespace testing_support
