#pragma once
// The state of one request, shared by its WebRequest and the transfer loop. Internal to engine/net.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/http_options.h"

namespace engine {

struct HttpTransfer {
    std::string method;
    std::string url;
    std::string body;
    HttpOptions options;

    bool started = false;
    bool done = false;
    std::string error;
    long responseCode = 0;
    std::string reply;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool tooLarge = false;
    char curlError[CURL_ERROR_SIZE] = {};

    ~HttpTransfer();
    void Finish(std::string failure);
    void ReleaseHandle();
};

namespace HttpTransfers {
// Adds the transfer to the loop; a request that cannot start is finished with its error.
void Start(const std::shared_ptr<HttpTransfer>& transfer);
void Abort(const std::shared_ptr<HttpTransfer>& transfer);
}  // namespace HttpTransfers

}  // namespace engine
