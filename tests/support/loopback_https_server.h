#pragma once
// An HTTPS server on 127.0.0.1 (a free port) for tests, on cpp-httplib. Its certificate is made
// when it starts; clients trust it through caFile(). Paths answer from replies or handlers set by
// the test, every request is recorded, and a reply can carry a fault: slow, held until released,
// or dropped half-way. Everything it does is bounded in time, and it stops with the object.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/temp_folder.h"

namespace httplib {
class SSLServer;
}

namespace testing_support {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string target;  // path and query as sent
    std::multimap<std::string, std::string> params;  // the query, decoded
    std::multimap<std::string, std::string> headers;
    std::string body;
    std::string Param(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

enum class ReplyFault {
    None,
    Slow,     // answers after 'delaySeconds'
    Held,     // answers once Release() is called (or the server stops; at most 20 s)
    Dropped,  // sends the head, then closes the connection before the body
};

struct ServedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::multimap<std::string, std::string> headers;
    ReplyFault fault = ReplyFault::None;
    double delaySeconds = 0;

    static ServedReply Json(std::string body, int status = 200);
    static ServedReply Text(std::string body, int status = 200);
    ServedReply& With(ReplyFault kind, double delay = 0);
    ServedReply& Header(const std::string& name, const std::string& value);
};

class LoopbackHttpsServer {
public:
    using Handler = std::function<ServedReply(const RecordedRequest&)>;

    LoopbackHttpsServer();
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    const std::string& caFile() const { return caFile_; }
    const std::string& folder() const { return folder_.Path(); }

    // Answers GET and POST of exactly this path. Unknown paths answer 404.
    void Route(const std::string& path, Handler handler);
    void Serve(const std::string& path, ServedReply reply);
    // The handler for paths no route names (after the test's own routes); none: 404.
    void Fallback(Handler handler);
    // Lets every held reply go, now and from now on.
    void Release();

    std::vector<RecordedRequest> Requests() const;
    int Count(const std::string& path) const;
    void ClearRequests();

private:
    void Handle(const RecordedRequest& request, ServedReply& reply);

    engine::TempFolder folder_;
    std::string caFile_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releaseHeld_ = false;
    bool stopping_ = false;
    std::map<std::string, Handler> routes_;
    Handler fallback_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace testing_support
