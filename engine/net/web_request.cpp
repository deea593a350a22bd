/*
 * Each WebRequest wraps one shared transfer record, and sending, aborting and the getters all go
 * through that pointer. Start and Abort in HttpTransfers are handed the same record, so the
 * getters show its current state. A moved-from request holds no record: it reads as done, with an
 * error and an empty text.
 */
#include "engine/net/web_request.h"

#include "engine/net/http_transfer.h"

namespace engine {

namespace {

std::shared_ptr<HttpTransfer> NewTransfer(std::string method, std::string url, std::string body, HttpOptions options) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->method = std::move(method);
    transfer->url = std::move(url);
    transfer->body = std::move(body);
    transfer->options = std::move(options);
    return transfer;
}

}  // namespace

WebRequest WebRequest::Get(std::string url, HttpOptions options) {
    WebRequest request;
    request.transfer_ = NewTransfer("GET", std::move(url), {}, std::move(options));
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, HttpOptions options) {
    WebRequest request;
    request.transfer_ = NewTransfer("POST", std::move(url), std::move(body), std::move(options));
    return request;
}

WebRequest::WebRequest() {
    transfer_ = NewTransfer("GET", {}, {}, {});
    // Set by hand, as this record is finished here without having gone through
    // HttpTransfers::Start.
    transfer_->started = true;
    transfer_->Finish("Empty request");
}

WebRequest::~WebRequest() {
    if (transfer_) HttpTransfers::Abort(transfer_);
}

WebRequest::WebRequest(WebRequest&& other) noexcept : transfer_(std::move(other.transfer_)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Without this test, assigning a request to itself would abort its own transfer.
    if (this != &other) {
        if (transfer_) HttpTransfers::Abort(transfer_);
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

Wait WebRequest::SendWebRequest() {
    std::shared_ptr<HttpTransfer> transfer = transfer_;
    if (!transfer) return NextFrame();
    HttpTransfers::Start(transfer);
    // The condition holds its own reference to the transfer and not to this object, so it stays
    // valid when the request is moved or destroyed during the wait.
    return WaitUntil([transfer] { return transfer->done; });
}

void WebRequest::Abort() {
    if (transfer_) HttpTransfers::Abort(transfer_);
}

namespace {
// The getters return references, so the fallback strings must outlive the call.
const std::string kMoved = "Moved-from request";
const std::string kNothing;
}  // namespace

bool WebRequest::isDone() const { return !transfer_ || transfer_->done; }
bool WebRequest::hasError() const { return !transfer_ || !transfer_->error.empty(); }
const std::string& WebRequest::error() const { return transfer_ ? transfer_->error : kMoved; }
long WebRequest::responseCode() const { return transfer_ ? transfer_->responseCode : 0; }
const std::string& WebRequest::text() const { return transfer_ ? transfer_->reply : kNothing; }
const std::string& WebRequest::url() const { return transfer_ ? transfer_->url : kNothing; }
const std::string& WebRequest::method() const { return transfer_ ? transfer_->method : kNothing; }

}  // namespace engine
