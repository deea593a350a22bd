/*
 * Holds the settings, state and entry points of a drop-down whose choice is kept as text. The
 * other single-item Init overloads lead to Init(targetList, selectItem), which creates the
 * entries; the enumeration forms turn members into names on the way in, and GetEnumValue parses
 * the name on the way out. The static forms repeat one call over several items. Layout values are
 * worked out again by UpdateSizeInfo, and the lifting state lets SetSortOrder put the list back
 * where it stood.
 */
#pragma once
// A drop-down list of UI images, texts and rectangles: a select box showing the chosen text, an
// arrow, and entries that unfold up, down, left or right with a scale, fade and arrow turn. While
// unfolded the list is lifted to the top of its root canvas above a full-screen background. The
// choices are texts or the member names of an enumeration (see engine/core/enum_names.h).

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/drop_down_item_element.h"

namespace Lumisk::Widget {

class DropDownItem : public engine::Component {
    ENGINE_COMPONENT(DropDownItem)
public:
    // A new direction also needs a case in UpdateSizeInfo, a look at Vertical() and a pair in the
    // EnumInfo below.
    enum class DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = engine::Event<DropDownItem*>;

    static inline const std::string emptyValue;
    static constexpr float foldTweenTime = 0.5f;
    // The arrow's turn when its fold and unfold rotations are the same.
    static constexpr float kEqualArrowTurnSeconds = 0.25f;

    bool alignElementWithContent = true;
    // When set, Start() builds the list from itemList after autoInitDelayTime; otherwise the list
    // waits for a call to Init.
    bool AutoInit = false;
    float autoInitDelayTime = 0;
    bool foldFlag = true;
    // UpdateSizeInfo overwrites this to suit the direction: {1, 0, 1} for Up and Down, {0, 1, 1}
    // for Left and Right.
    engine::Vector3 foldScale{1, 0, 1};
    engine::Vector3 unfoldScale{1, 1, 1};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vector3 foldArrowRotation{0, 0, 90};
    engine::Vector3 unfoldArrowRotation{0, 0, 0};
    engine::Handle<engine::RectTransform> foldArrowFlag;
    engine::Handle<DropDownItemElement> selectValue;
    engine::Handle<DropDownItemElement> itemPrefab;
    engine::Handle<engine::RectTransform> itemButtonRoot;
    engine::Handle<engine::RectTransform> menuBgMask;
    // The object moved to the canvas while unfolded; when unset, this component's own object is
    // moved.
    engine::Handle<engine::GameObject> _menuRoot;
    engine::Vector3 offset;
    engine::Vector3 interval;
    std::vector<std::string> itemList;
    // Entry i shows itemList[i]. There can be fewer entries than texts if the template could not
    // be copied.
    std::vector<engine::Handle<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    // Recorded together with oldParent when a lift begins; -1 until then.
    int oldSiblingIndex = -1;
    engine::Handle<engine::Transform> oldParent;

    // Refers to the stored text itself, so copy it to keep the old choice across a SetValue or
    // Init.
    const std::string& Value() const { return value_; }
    void SetValue(const std::string& text);

    void Init() { Init(itemList); }
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem) { Init(itemList, selectItem); }
    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    // The constraint leaves text arguments to the other overloads; without it a string literal
    // would match this template better than the std::string form.
    template <typename E>
        requires std::is_enum_v<E>
    void Init(E selectItem) {
        Init(engine::EnumMemberNames<E>(), engine::EnumMemberName(selectItem));
    }
    template <typename E>
    std::optional<E> GetEnumValue(std::string* error = nullptr) const {
        return engine::ParseEnum<E>(value_, error);
    }
    // On failure target keeps its value, so a caller can put a default there first; the failure is
    // logged.
    template <typename E>
    bool TryGetEnumValue(E& target) const {
        std::string error;
        if (auto parsed = GetEnumValue<E>(&error)) {
            target = *parsed;
            return true;
        }
        engine::Log::Error("Parse Value(" + value_ + ") to  EnumType(" + std::string(engine::EnumInfo<E>::name) +
                           ") Exception :" + error + " [" + gameObject()->name() + "]");
        return false;
    }

    void ToggleFold() { ToggleFold(!foldFlag); }
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);
    void CheckAlignElementSize();
    void SetSortOrder(bool topFlag);
    void UpdateSelectText();
    static void SetAnchorAndPivot(engine::RectTransform* rect, engine::Vector2 v);

    template <typename E>
    static std::vector<std::string> GetEnumStringList() {
        return engine::EnumMemberNames<E>();
    }
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<DropDownItem*>& items);
    template <typename E>
        requires std::is_enum_v<E>
    static void Init(E selectItem, const std::vector<DropDownItem*>& items) {
        Init(engine::EnumMemberNames<E>(), engine::EnumMemberName(selectItem), items);
    }
    static void AddListener(const std::function<void(DropDownItem*)>& call, const std::vector<DropDownItem*>& items);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Canvas* rootCanvas();
    // Falls back to the component's own object, so the result can be used without a null test.
    engine::GameObject* menuRoot() { return _menuRoot ? _menuRoot.Get() : gameObject(); }
    void PlaceEntry(DropDownItemElement* entry);

    std::string value_;
    engine::Handle<engine::Canvas> rootCanvas_;
    // Where the lifted parts stood, to return them there.
    engine::Handle<engine::Transform> bgOldParent_;
    int bgOldSiblingIndex_ = -1;
    // True from a lift until the return. It keeps a second lift from recording the canvas as the
    // old parent, and a fold without a lift from moving anything.
    bool lifted_ = false;
};

}  // namespace Lumisk::Widget

template <>
struct engine::EnumInfo<Lumisk::Widget::DropDownItem::DropDownDirction> {
    using D = Lumisk::Widget::DropDownItem::DropDownDirction;
    static constexpr std::string_view name = "DropDownDirction";
    // The array size is fixed at 4 and has to change along with the enumeration.
    static constexpr std::array<std::pair<D, std::string_view>, 4> members{
        {{D::Up, "Up"}, {D::Down, "Down"}, {D::Left, "Left"}, {D::Right, "Right"}}};
};
