#pragma once
// One dot per page of a page selector, the current page's dot marked by sprite or colour, laid
// out in a row around the holder's origin by one of nine alignments.

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "promotion/views/promot_scroll_list.h"
#include "promotion/views/promot_scroll_list_page_select.h"

namespace PromotSystem {

class PromotScrollListPagePoint : public engine::Component {
    ENGINE_COMPONENT(PromotScrollListPagePoint)
public:
    // Row by row from the upper left.
    enum class Alignment {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8
    };

    engine::Handle<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn = engine::Color::White();
    engine::Color colorOff = engine::Color::White();
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    engine::Vector2 pointInitPosition;
    engine::Vector2 pointOffset{50, 0};
    Alignment positionAlignment = Alignment::MiddleCenter;
    engine::Handle<engine::Image> pointPrefab;
    engine::Handle<engine::RectTransform> pointParent;
    std::vector<engine::Handle<engine::Image>> pointList;
    int prePointCount = -1;

    int nowPageIndex() const { return scrollPageSelect ? scrollPageSelect->nowPage() : 0; }
    int pageCount() const { return scrollPageSelect ? scrollPageSelect->maxPage() : 0; }

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void CheckPointCount(bool ignorePreState);
    void FreshPositions();
    void SetPointState(engine::Image* item, bool flag, bool ignorePreState);

    // The dot pool: the first 'count' active under 'parent', the rest kept inactive.
    template <typename T>
    static std::vector<engine::Handle<T>>& MakePoints(std::vector<engine::Handle<T>>& list, T* templateItem,
                                                      engine::Transform* parent, int count) {
        return PromotScrollList::MakeItems(list, templateItem, count, parent);
    }

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
