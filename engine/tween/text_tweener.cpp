#include "engine/tween/text_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

// Byte offset of each code point, plus the text's size at the end.
std::vector<std::size_t> CodePointStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!Utf8::IsContinuation(s[i])) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

}  // namespace

TextTweener::TextTweener(Getter getter, Setter setter, std::string endText, float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(endText)) {
    duration = seconds;
}

std::string TextTweener::Blend(const std::string& start, const std::string& end, float progress) {
    std::vector<std::size_t> s = CodePointStarts(start), e = CodePointStarts(end);
    std::size_t startCount = s.size() - 1, endCount = e.size() - 1;
    std::size_t longest = std::max(startCount, endCount);
    auto n = static_cast<std::size_t>(std::floor(Mathf::Clamp01(progress) * static_cast<float>(longest)));
    if (progress >= 1) n = longest;
    // The first n characters come from the end text, the rest still from the start text.
    std::string shown = end.substr(0, e[std::min(n, endCount)]);
    if (n < startCount) shown += start.substr(s[n]);
    return shown;
}

void TextTweener::Startup() { start_ = getter_(); }

void TextTweener::Apply(double fraction, int) {
    // The last step shows the end text whatever the ease or curve gives there.
    std::string text = Blend(start_, end_, fraction >= 1 ? 1.0f : Eased(fraction));
    // A text component rebuilds its mesh on every write; write changes only.
    if (written_ && text == shown_) return;
    shown_ = std::move(text);
    written_ = true;
    setter_(shown_);
}

}  // namespace engine
