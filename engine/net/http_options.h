#pragma once
// Limits and trust of one HTTP request.

#include <cstddef>
#include <string>

namespace engine {

struct HttpOptions {
    std::string caFile;                 // trusted certificates (PEM); empty: the system's
    double connectTimeoutSeconds = 15;  // lookup, connect and TLS handshake; 0: curl's default
    double timeoutSeconds = 30;         // the whole transfer; 0: no limit
    std::size_t maxReplyBytes = 64u * 1024u * 1024u;
    int maxRedirects = 10;
};

}  // namespace engine
