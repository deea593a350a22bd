#pragma once
// One HTTP GET or POST, run by the engine's transfer loop on the main thread: nothing blocks the
// frame, the transfers advance once a frame. Only http and https are spoken (redirects too), the
// server's certificate is always checked, and no header is added to the request.
//
//   engine::Routine Fetch() {
//       auto request = engine::WebRequest::Post(url, body, options);
//       co_await request.SendWebRequest();
//       if (request.hasError()) Log::Error(request.error());
//       else Use(request.text());
//   }
//
// The reply is kept in memory, also with an error status. A request that goes away while it runs
// (a stopped routine's local, say) aborts its transfer.

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_options.h"

namespace engine {

struct HttpTransfer;

class WebRequest {
public:
    static WebRequest Get(std::string url, HttpOptions options = {});
    // 'body' is sent as it is, with no content type.
    static WebRequest Post(std::string url, std::string body, HttpOptions options = {});

    WebRequest();  // an empty request: done, with an error
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer (once) and gives the wait that ends when it is done.
    Wait SendWebRequest();
    void Abort();  // done at once, with the error "Request aborted"

    bool isDone() const;
    // A transport failure, a refused address or an HTTP status of 400 or more.
    bool hasError() const;
    // Empty when there is none; an error status reads "HTTP status 500" and the like.
    const std::string& error() const;
    long responseCode() const;  // 0 until a reply came
    // The reply's bytes; empty while running and when there were none.
    const std::string& text() const;
    const std::string& url() const;
    const std::string& method() const;

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
