/*
 * Slides the content along one axis and wraps it at the ends of a range. UpdateMoveConfig measures
 * both rectangles, works out axis, sign and range, and sets readyToMove; Update does nothing until
 * then, measures again when a size has changed, and passes the next position to MoveStep to be
 * wrapped and applied. A new direction or addtionOffset takes effect only at the next
 * UpdateMoveConfig, while moveSpeed is read on each update.
 */
#include "ui/content_scroll_animation.h"

#include <cmath>

ENGINE_REGISTER_COMPONENT(ContentScrollAnimation, "ContentScrollAnimation", engine::Component,
                          ENGINE_METHOD(ContentScrollAnimation, UpdateMoveConfig),
                          ENGINE_METHOD(ContentScrollAnimation, CheckTextFontSize))

namespace {
engine::Vector2 SizeOf(const engine::RectTransform* rect) {
    if (!rect) return {};
    engine::UIRect r = rect->rect();
    return {r.width, r.height};
}

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

void ContentScrollAnimation::UpdateMoveConfig() {
    using D = engine::Scrollbar::Direction;
    if (!showArea || !content) {
        engine::Log::Error("ContentScrollAnimation on \"" + gameObject()->name() +
                           "\": needs a showArea and a content; the marquee stays still");
        readyToMove = false;
        return;
    }
    isHorizontal = direction == D::LeftToRight || direction == D::RightToLeft;
    moveDirectonSign = direction == D::LeftToRight || direction == D::BottomToTop ? 1 : -1;
    showAreaSize = SizeOf(showArea.Get());
    contentSize = SizeOf(content.Get());
    CheckTextFontSize();
    // The range below treats the position as the content's middle, hence the central pivot; the
    // measured size is then set again on both axes.
    content->SetPivot(centerPivot);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, contentSize.x);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, contentSize.y);
    // Half of both lengths together is how far the middle travels from 0 to clear the area: an
    // area of 400 and content of 200 give a range of -300 to 300 with no offset.
    float along = isHorizontal ? showAreaSize.x + contentSize.x : showAreaSize.y + contentSize.y;
    float range = addtionOffset + along / 2;
    moveRange = {-range, range};
    readyToMove = true;
}

float ContentScrollAnimation::MoveStep(float axisPositionValue) {
    float range = moveRange.y;
    float span = 2 * range;
    float value = axisPositionValue;
    // Nothing to travel, as with a strongly negative addtionOffset: the position is pinned to 0,
    // which also avoids dividing by a zero span.
    if (span <= 0) {
        value = 0;
    } else if (value > range) {
        // Takes off as many whole spans as needed at once, so a long frame still lands in range.
        // With range 300, 350 loses one span of 600 and becomes -250; 1000 loses two and becomes
        // -200.
        value -= std::ceil((value - range) / span) * span;
    } else if (value < -range) {
        value += std::ceil((-range - value) / span) * span;
    }
    if (content) {
        engine::Vector2 position = content->anchoredPosition();
        (isHorizontal ? position.x : position.y) = value;
        content->SetAnchoredPosition(position);
        nowContentPosition = position;
    }
    return value;
}

void ContentScrollAnimation::CheckTextFontSize() {
    if (!content) return;
    engine::Text* text = preCheckContentText.Get();
    // The text is looked up again when the content was replaced, or when the kept text is gone or
    // sits on another object than the content.
    if (preCheckContent.Get() != content.Get() || !text || text->gameObject() != content->gameObject()) {
        preCheckContent = content.Get();
        text = content->GetComponent<engine::Text>();
        if (!text) text = content->gameObject()->GetComponentInChildren<engine::Text>();
        preCheckContentText = text;
    }
    if (!text || !isHorizontal || text->resizeTextForBestFit()) return;
    // The font is only ever made smaller, to fit 0.89 of the content's height: at height 50 the
    // limit is 44.5, so size 60 becomes 44 and size 40 stays.
    float limit = maxDefaultFontSizeRatio * SizeOf(content.Get()).y;
    if (limit < static_cast<float>(text->fontSize())) text->SetFontSize(static_cast<int>(limit));
}

void ContentScrollAnimation::Update() {
    if (!readyToMove) return;
    if (!showArea || !content) {
        readyToMove = false;
        return;
    }
    // Squared distances are compared, so a size change of about 0.00001 units is enough to work
    // out the range again.
    if (SquaredDistance(SizeOf(showArea.Get()), showAreaSize) >= 9.9999994e-11f ||
        SquaredDistance(SizeOf(content.Get()), contentSize) >= 9.9999994e-11f)
        UpdateMoveConfig();
    float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    engine::Vector2 position = content->anchoredPosition();
    float along = isHorizontal ? position.x : position.y;
    MoveStep(along + moveSpeed * static_cast<float>(moveDirectonSign) * dt);
}

void ContentScrollAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("showArea", showArea);
    v.Field("content", content);
    v.Field("direction", direction);
    v.Field("addtionOffset", addtionOffset);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("moveSpeed", moveSpeed);
}
