/*
 * Reads scripted input from JSON, replays it into Input frame by frame, and writes it back out.
 * LoadFile hands the file's text to Parse, which turns each entry into one or two events through
 * ReadEntry and sorts them by frame. Apply finds a frame's events by binary search and passes them
 * on in order, so every path that adds events has to keep the list sorted. Events of one frame
 * keep their order, since a move before a release means something else than one after it.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {
using nlohmann::json;

// Empty both for a missing field and for one of another type; the pointer branch checks contains
// to tell the two apart.
std::optional<float> Number(const json& entry, const char* field) {
    auto it = entry.find(field);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

bool IsNumbers(const json& value, std::size_t count) {
    return value.is_array() && value.size() == count &&
           std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
}

// Reads one entry into 'out'; returns the reason it is bad, or empty.
std::string ReadEntry(const json& entry, std::vector<InputEvent>& out) {
    if (!entry.is_object()) return "is not an object";
    auto frameIt = entry.find("frame");
    if (frameIt == entry.end()) return "has no \"frame\"";
    if (!frameIt->is_number_integer()) return "\"frame\" is not a whole number";
    // The JSON library stores non-negative whole numbers as unsigned and negative ones as signed,
    // so each is checked in its own type before the conversion to long, which has only 32 bits on
    // some platforms.
    if (frameIt->is_number_unsigned()
            ? frameIt->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max())
            : frameIt->get<std::int64_t>() < 0)
        return "\"frame\" is out of range";

    InputEvent event;
    event.frame = frameIt->get<long>();
    int kinds = 0;
    // Counting the kinds first refuses an entry that is ambiguous or empty. It also means that
    // once the other five are ruled out below, "tilt" must be there and at() cannot throw.
    for (const char* kind : {"key", "pointer", "tilt", "text", "scroll", "focus"}) kinds += entry.contains(kind) ? 1 : 0;
    if (kinds != 1) return "needs exactly one of \"key\", \"pointer\", \"tilt\", \"text\", \"scroll\" or \"focus\"";

    if (auto it = entry.find("key"); it != entry.end()) {
        if (!it->is_string()) return "\"key\" is not a text";
        auto key = KeyFromName(it->get<std::string>());
        // "None" is in the name table but is refused here, because Input ignores that key and the
        // event would do nothing.
        if (!key || *key == KeyCode::None) return "unknown key name \"" + it->get<std::string>() + "\"";
        auto down = entry.find("down");
        if (down == entry.end() || !down->is_boolean()) return "a key event needs \"down\": true or false";
        event.kind = InputEvent::Kind::Key;
        event.key = *key;
        event.down = down->get<bool>();
        out.push_back(event);
        return {};
    }

    if (auto it = entry.find("pointer"); it != entry.end()) {
        // A value that is not a string becomes an empty action and ends at the message about the
        // allowed words.
        std::string action = it->is_string() ? it->get<std::string>() : std::string();
        auto x = Number(entry, "x");
        auto y = Number(entry, "y");
        bool hasX = entry.contains("x"), hasY = entry.contains("y");
        if ((hasX && !x) || (hasY && !y)) return "\"x\" and \"y\" must be numbers";
        // Past this check x and y are either both set or both empty, so testing x alone is enough
        // below.
        if (hasX != hasY) return "\"x\" and \"y\" come together";
        if (x) event.position = {*x, *y};
        if (action == "down" || action == "move") {
            if (!x) return "pointer \"" + action + "\" needs \"x\" and \"y\"";
            event.kind = action == "down" ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove;
            out.push_back(event);
            return {};
        }
        if (action == "up") {
            // A lift at a new place moves there first.
            if (x) {
                // So {"frame": 22, "pointer": "up", "x": 5, "y": 6} becomes a PointerMove to (5,
                // 6) and then a PointerUp, both at frame 22.
                event.kind = InputEvent::Kind::PointerMove;
                out.push_back(event);
            }
            event.kind = InputEvent::Kind::PointerUp;
            out.push_back(event);
            return {};
        }
        return "\"pointer\" must be \"down\", \"move\" or \"up\"";
    }

    if (auto it = entry.find("text"); it != entry.end()) {
        if (!it->is_string()) return "\"text\" is not a text";
        event.kind = InputEvent::Kind::Text;
        event.text = it->get<std::string>();
        out.push_back(event);
        return {};
    }

    if (auto it = entry.find("focus"); it != entry.end()) {
        if (!it->is_boolean()) return "\"focus\" must be true or false";
        event.kind = InputEvent::Kind::Focus;
        event.down = it->get<bool>();
        out.push_back(event);
        return {};
    }

    if (auto it = entry.find("scroll"); it != entry.end()) {
        if (!IsNumbers(*it, 2)) return "\"scroll\" must be two numbers";
        event.kind = InputEvent::Kind::Scroll;
        event.scroll = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        out.push_back(event);
        return {};
    }

    const json& tilt = entry.at("tilt");
    if (!IsNumbers(tilt, 3)) return "\"tilt\" must be three numbers";
    event.kind = InputEvent::Kind::Tilt;
    event.tilt = {tilt[0].get<float>(), tilt[1].get<float>(), tilt[2].get<float>()};
    out.push_back(event);
    return {};
}

// Logs the text and also hands it to the caller if 'error' is given. The std::nullopt_t result
// lets callers return the failure in one statement.
std::nullopt_t Fail(const std::string& text, std::string* error) {
    Log::Error(text);
    if (error) *error = text;
    return std::nullopt;
}
}  // namespace

std::optional<InputTimeline> InputTimeline::LoadFile(const std::string& path, std::string* error) {
    // Binary mode keeps the bytes as they are, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail("input timeline " + path + ": cannot be opened", error);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return Fail("input timeline " + path + ": cannot be read", error);
    return Parse(text.str(), path, error);
}

// All or nothing: the first bad entry drops the whole timeline, and the message gives its index
// counted from 0. The entries may be in any frame order.
std::optional<InputTimeline> InputTimeline::Parse(const std::string& text, const std::string& sourceName,
                                                  std::string* error) {
    const std::string where = "input timeline " + sourceName;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return Fail(where + ": not valid JSON: " + e.what(), error);
    }
    if (!root.is_object()) return Fail(where + ": the top level must be an object with \"events\"", error);
    auto events = root.find("events");
    if (events == root.end() || !events->is_array())
        return Fail(where + ": \"events\" is missing or not a list", error);

    InputTimeline timeline;
    for (std::size_t i = 0; i < events->size(); ++i) {
        std::string reason = ReadEntry((*events)[i], timeline.events_);
        if (!reason.empty()) return Fail(where + ": entry " + std::to_string(i) + " " + reason, error);
    }
    // The sort has to be stable: a move and a release at the same frame must stay in the order
    // they were written.
    std::stable_sort(timeline.events_.begin(), timeline.events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    // Clears a message left from an earlier call, so an empty text means success.
    if (error) error->clear();
    return timeline;
}

// Plays just the events whose frame equals the one given, so a frame number that is never passed
// in has its events left out. The timeline itself keeps no position and can be replayed from any
// frame.
void InputTimeline::Apply(long frame, const std::function<void(bool)>& onFocus) const {
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const InputEvent& e, long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case InputEvent::Kind::Key: Input::SetKey(it->key, it->down); break;
            case InputEvent::Kind::PointerDown:
                // The position goes first, so that the press happens at the new place.
                Input::SetMousePosition(it->position);
                Input::SetMouseButton(0, true);
                break;
            case InputEvent::Kind::PointerMove: Input::SetMousePosition(it->position); break;
            case InputEvent::Kind::PointerUp: Input::SetMouseButton(0, false); break;
            case InputEvent::Kind::Tilt: Input::SetAcceleration(it->tilt); break;
            case InputEvent::Kind::Text: Input::AddInputString(it->text); break;
            case InputEvent::Kind::Scroll: Input::AddMouseScroll(it->scroll); break;
            case InputEvent::Kind::Focus:
                // Calling an empty std::function throws, so without a handler focus events are
                // passed over.
                if (onFocus) onFocus(it->down);
                break;
        }
    }
}

// Inserts behind the events of the same frame: with frames 3, 5, 5, 8 a new event at 5 goes in
// just before the 8. The list stays sorted, which Apply's search relies on.
void InputTimeline::Add(const InputEvent& event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](long f, const InputEvent& e) { return f < e.frame; });
    events_.insert(at, event);
}

// Writes one entry for each event, so a release read with a position comes out as a "move" entry
// followed by an "up" entry. Event texts must be valid UTF-8, because dump throws on anything else
// by default.
std::string InputTimeline::ToJson() const {
    // Made an array explicitly, since a default json value is null and Parse would refuse that for
    // an empty timeline.
    json events = json::array();
    for (const InputEvent& e : events_) {
        json entry = {{"frame", e.frame}};
        switch (e.kind) {
            case InputEvent::Kind::Key:
                entry["key"] = std::string(KeyName(e.key));
                entry["down"] = e.down;
                break;
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerMove:
                entry["pointer"] = e.kind == InputEvent::Kind::PointerDown ? "down" : "move";
                entry["x"] = e.position.x;
                entry["y"] = e.position.y;
                break;
            case InputEvent::Kind::PointerUp: entry["pointer"] = "up"; break;
            case InputEvent::Kind::Tilt: entry["tilt"] = {e.tilt.x, e.tilt.y, e.tilt.z}; break;
            case InputEvent::Kind::Text: entry["text"] = e.text; break;
            case InputEvent::Kind::Scroll: entry["scroll"] = {e.scroll.x, e.scroll.y}; break;
            case InputEvent::Kind::Focus: entry["focus"] = e.down; break;
        }
        events.push_back(std::move(entry));
    }
    return json{{"events", events}}.dump(1);
}

}  // namespace engine
