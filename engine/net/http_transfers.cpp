/*
 * Runs HTTP requests side by side on one curl multi handle without blocking the frame. Start
 * configures a transfer and enters it in the running map; Poll, called at the end of each frame,
 * lets curl work and passes finished handles to Complete, which records the outcome through
 * Finish. Abort leaves by the same Finish, only earlier. The map shares ownership of each
 * transfer, because curl holds raw pointers into it. A handle must leave the multi handle before
 * Finish frees it, and the shared state has no lock, so calls belong on one thread.
 */
#include "engine/net/http_transfers.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/log.h"
#include "engine/net/http_transfer.h"
#include "engine/runtime/engine_loop.h"

namespace engine {

namespace {

struct Loop {
    CURLM* multi = nullptr;
    // Keyed by the handle curl reports on completion; the shared pointer keeps the transfer alive
    // even if its request object is dropped.
    std::map<CURL*, std::shared_ptr<HttpTransfer>> running;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

// Created by the first request that needs it. Null when curl cannot create it, which Start checks;
// the next call then tries again.
CURLM* Multi() {
    Loop& loop = TheLoop();
    if (!loop.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        loop.multi = curl_multi_init();
    }
    return loop.multi;
}

// These constants exist for their initialisers, which register the hooks during static
// initialisation.
[[maybe_unused]] const int kPollHook = EngineLoop::AddHook(
    EngineLoop::HookPoint::EndOfFrame, [](const EngineLoop::HookContext&) { HttpTransfers::Poll(); });
[[maybe_unused]] const int kShutdownHook = EngineLoop::AddHook(
    EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { HttpTransfers::AbortAll(); });

// Eight characters are enough for the longer prefix, and lowering them lets a scheme in capitals
// pass. The unsigned char parameter matters: tolower is undefined for negative values.
bool SpeaksHttp(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Curl calls this for each piece of the body. A reply of exactly the limit passes; with a limit of
// 10 and 8 bytes held, a piece of 3 is refused whole. The check also covers replies whose size was
// not announced beforehand.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    size_t bytes = size * count;
    if (transfer->reply.size() + bytes > transfer->options.maxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->reply.append(data, bytes);
    return bytes;
}

// Rounds to the nearest millisecond: 0.0126 s gives 13. Zero and negative values give 0, which
// curl reads as its default or as no limit, depending on the option.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

std::string TransportError(const HttpTransfer& transfer, CURLcode code) {
    // Tested first, since a reply stopped by Collect would otherwise be reported as a plain write
    // error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "Reply larger than " + std::to_string(transfer.options.maxReplyBytes) + " bytes";
    std::string text = curl_easy_strerror(code);
    if (transfer.curlError[0] && text != transfer.curlError) text += ": " + std::string(transfer.curlError);
    return text;
}

// Sets every option; false when curl refuses one.
bool Configure(HttpTransfer& t) {
    CURL* e = t.easy;
    bool ok = true;
    // One refusal keeps ok false whatever follows. Curl copies the URL but not the error buffer,
    // post body, header list or write target, so the transfer must stay in place, its body
    // unchanged, until the handle is released.
    auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curlError));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(t.options.maxRedirects)));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!t.options.caFile.empty()) set(curl_easy_setopt(e, CURLOPT_CAINFO, t.options.caFile.c_str()));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(t.options.connectTimeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(t.options.timeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxReplyBytes)));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    // Exactly "POST" sends the body; any other method goes out as a GET without it. The explicit
    // size lets the body contain zero bytes.
    if (t.method == "POST") {
        set(curl_easy_setopt(e, CURLOPT_POST, 1L));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data()));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size())));
        // curl would add a form content type and "Expect: 100-continue"; the request carries none.
        t.headers = curl_slist_append(t.headers, "Content-Type:");
        // A name with nothing after the colon makes curl leave that header out.
        t.headers = curl_slist_append(t.headers, "Expect:");
    } else {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    }
    if (t.headers) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
    return ok;
}

void Complete(CURL* easy, CURLcode code) {
    Loop& loop = TheLoop();
    auto found = loop.running.find(easy);
    if (found == loop.running.end()) return;
    // Copied before the erase, which may drop the last other owner.
    std::shared_ptr<HttpTransfer> transfer = found->second;
    loop.running.erase(found);
    curl_multi_remove_handle(loop.multi, easy);
    // Must be read before Finish frees the handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->responseCode);
    std::string failure;
    // A transport failure outranks the status. A 404 becomes "HTTP status 404" with the reply body
    // kept; an empty failure means success.
    if (code != CURLE_OK) failure = TransportError(*transfer, code);
    else if (transfer->responseCode >= 400) failure = "HTTP status " + std::to_string(transfer->responseCode);
    transfer->Finish(failure);
}

}  // namespace

HttpTransfer::~HttpTransfer() { ReleaseHandle(); }

// The handle goes before the header list it refers to. Nulling both lets the destructor run this
// again after Finish.
void HttpTransfer::ReleaseHandle() {
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    if (headers) curl_slist_free_all(headers);
    headers = nullptr;
}

void HttpTransfer::Finish(std::string failure) {
    done = true;
    error = std::move(failure);
    ReleaseHandle();
    // Swapping gives the memory back, where clear() would keep the capacity. It follows
    // ReleaseHandle because curl points into the body.
    std::string().swap(body);
}

namespace HttpTransfers {

void Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (transfer->started) return;
    transfer->started = true;
    if (!SpeaksHttp(transfer->url)) {
        transfer->Finish("Refused address (only http and https are spoken): " + transfer->url);
        return;
    }
    CURLM* multi = Multi();
    transfer->easy = curl_easy_init();
    if (!multi || !transfer->easy || !Configure(*transfer)) {
        transfer->Finish("The HTTP client could not set up the request to " + transfer->url);
        return;
    }
    if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        transfer->Finish("The HTTP client could not start the request to " + transfer->url);
        return;
    }
    // Entered before Poll, as Complete ignores handles it cannot find here. The transfer may
    // already be done when Start returns.
    TheLoop().running[transfer->easy] = transfer;
    Poll();  // the lookup and connect begin now, without waiting
}

void Abort(const std::shared_ptr<HttpTransfer>& transfer) {
    if (transfer->done) return;
    Loop& loop = TheLoop();
    if (transfer->easy) {
        loop.running.erase(transfer->easy);
        curl_multi_remove_handle(loop.multi, transfer->easy);
    }
    // Keeps a transfer aborted before its start from being started later.
    transfer->started = true;
    transfer->Finish("Request aborted");
}

void Poll() {
    Loop& loop = TheLoop();
    if (!loop.multi || loop.running.empty()) return;
    int stillRunning = 0;
    CURLMcode code = curl_multi_perform(loop.multi, &stillRunning);
    // Only logged: the transfers stay in the map and are driven again at the next Poll.
    if (code != CURLM_OK) Log::Error(std::string("HTTP transfers: ") + curl_multi_strerror(code));
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(loop.multi, &left)) {
        // Both values are passed on by copy, since removing the handle in Complete invalidates the
        // message.
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
    }
}

std::size_t Running() { return TheLoop().running.size(); }

void AbortAll() {
    Loop& loop = TheLoop();
    while (!loop.running.empty()) {
        // A copy, not a reference into the map: Abort erases the entry and then still uses the
        // transfer. Each round removes one entry, so the loop ends.
        std::shared_ptr<HttpTransfer> transfer = loop.running.begin()->second;
        Abort(transfer);
    }
}

}  // namespace HttpTransfers

}  // namespace engine
