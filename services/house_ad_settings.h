#pragma once
// Where the web house-ad banner asks for its picture. The host is empty in this build: the
// request is not made and the banner stays transparent. Tests point it at a loopback server.

#include <string>

struct HouseAdSettings {
    static inline std::string host;
    // Sent as the request's "o" value: 16 lower-case hexadecimal digits.
    static inline std::string oValue = "4c7e19a05b3d82f6";
    // A banner id in the form of a web-analytics tracking id.
    static inline std::string defaultBannerId = "UA-61830274-1";
};
