#include "promotion/views/promot_scroll_list_page_point.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollListPagePoint, "PromotSystem.PromotScrollListPagePoint", engine::Component,
                          ENGINE_METHOD(PromotScrollListPagePoint, FreshPointIndex),
                          ENGINE_METHOD(PromotScrollListPagePoint, FreshPositions))

namespace {
void VisitSprite(engine::FieldVisitor& v, const char* name, std::shared_ptr<engine::Sprite>& sprite) {
    std::string reference = engine::Sprites::Reference(sprite), before = reference;
    v.Field(name, reference);
    if (reference != before) sprite = engine::Sprites::Resolve(reference);
}
}  // namespace

void PromotScrollListPagePoint::VisitFields(engine::FieldVisitor& v) {
    v.Field("scrollPageSelect", scrollPageSelect);
    v.Field("alwayFreshPointState", alwayFreshPointState);
    v.Field("spriteChangeState", spriteChangeState);
    v.Field("useNativeSize", useNativeSize);
    VisitSprite(v, "spriteOn", spriteOn);
    VisitSprite(v, "spriteOff", spriteOff);
    v.Field("colorChangeState", colorChangeState);
    v.Field("colorOn", colorOn);
    v.Field("colorOff", colorOff);
    v.Field("setPointPosiiton", setPointPosiiton);
    v.Field("alwaySetPointPosition", alwaySetPointPosition);
    v.Field("pointOffset", pointOffset);
    v.Field("positionAlignment", positionAlignment);
    v.Field("pointPrefab", pointPrefab);
    v.Field("pointParent", pointParent);
    v.Field("pointList", pointList);
}

void PromotScrollListPagePoint::Start() {
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        engine::GameObject* made = engine::GameObject::Create("pointPrefab");
        made->AddComponent<engine::RectTransform>();
        auto* image = made->AddComponent<engine::Image>();
        image->SetSprite(spriteOn);
        image->SetNativeSize();
        pointPrefab = engine::Handle<engine::Image>(image);
    }
    if (!pointParent) pointParent = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::Update() {
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    if (!scrollPageSelect) return;
    const int pages = scrollPageSelect->maxPage();
    const int remembered = pages == 1 ? 0 : pages;
    if (!ignorePreState && remembered == prePointCount) return;
    prePointCount = remembered;
    // The selector may announce its first page before this component has started.
    if (!pointParent) pointParent = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    MakePoints(pointList, pointPrefab.Get(), pointParent.Get(), pages);
    FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    CheckPointCount(ignorePreState);
    const int current = scrollPageSelect->nowPage();
    bool missing = false;
    for (std::size_t i = 0; i < pointList.size(); ++i) {
        if (engine::Image* dot = pointList[i].Get()) SetPointState(dot, static_cast<int>(i) == current, ignorePreState);
        else missing = true;
    }
    if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::SetPointState(engine::Image* item, bool flag, bool ignorePreState) {
    if (!item) return;
    if (spriteChangeState) {
        const std::shared_ptr<engine::Sprite>& sprite = flag ? spriteOn : spriteOff;
        if (ignorePreState || item->sprite() != sprite) {
            item->SetSprite(sprite);
            if (useNativeSize) item->SetNativeSize();
        }
    }
    if (colorChangeState) {
        const engine::Color color = flag ? colorOn : colorOff;
        if (ignorePreState || item->color() != color) item->SetColor(color);
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    const float k = static_cast<float>(scrollPageSelect->maxPage() - 1);
    const float lx = pointOffset.x * k, ly = pointOffset.y * k;
    const int column = static_cast<int>(positionAlignment) % 3, row = static_cast<int>(positionAlignment) / 3;
    pointInitPosition.x = column == 0 ? 0 : column == 1 ? -lx / 2 : -lx;
    pointInitPosition.y = row == 0 ? -ly : row == 1 ? -ly / 2 : 0;
    for (std::size_t i = 0; i < pointList.size(); ++i) {
        engine::Image* dot = pointList[i].Get();
        auto* rect = dot ? dot->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
    }
}

}  // namespace PromotSystem
