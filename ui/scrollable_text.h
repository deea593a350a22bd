#pragma once
// A message log in a UI text: each message is split at line feeds and wrapped to the characters
// that fit on a line (continuations indented), coloured with a rich-text tag, and appended; the
// text area grows with the lines and a scrollbar scrolls it.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

class ScrollableText : public engine::Component {
    ENGINE_COMPONENT(ScrollableText)
public:
    std::vector<std::string> messages;
    std::vector<std::string> nowMessage;
    int pageCount = 10;
    engine::Handle<engine::Text> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    engine::Vector2 fontSizeScale{1, 1};
    engine::Vector2 rectSize;
    engine::Handle<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void ClearMessage();
    void Append(const std::string& message) { Append(message, engine::Color::White()); }
    void Append(const std::string& messageStr, engine::Color targetColor);

    // Fills nowMessage with the coloured lines of one message.
    void splitMessage(const std::string& sourceStr, engine::Color targetColor);
    // The text the latest message adds: a line feed, then its lines.
    std::string GetAddShowMessage() const;
    static std::string GetColorHexString(engine::Color targetColor);
    // Two upper-case hexadecimal digits of a byte.
    static std::string TenToHex(int target);
    static std::string GetStringLine(const std::string& current, bool addTab);
    float GetTargetHeight(int count) const;
    void CaculateLimitValues();

    void Start() override { ClearMessage(); }
    void Update() override { CaculateLimitValues(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetTextHeight(float height);
};
