/*
 * Builds the entries of a drop-down and runs its choice and its folding. Init stores the texts,
 * creates or trims one entry for each, lays them out, sets the value and folds the list. A click
 * then goes through OnElementToggle to SetValue, which raises ValueChangeEvent if the text
 * differs. ToggleFold starts the scale, fade and arrow tweens and has SetSortOrder lift the list
 * to the canvas or return it. Entries and texts are matched by index, so itemButtons and itemList
 * must keep the same order.
 */
#include "ui/drop_down_item.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/resources.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(DropDownItem, "Lumisk.Widget.DropDownItem", engine::Component,
                          ENGINE_METHOD(DropDownItem, ToggleFold), ENGINE_METHOD(DropDownItem, Init))

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}
bool Vertical(DropDownItem::DropDownDirction d) {
    return d == DropDownItem::DropDownDirction::Up || d == DropDownItem::DropDownDirction::Down;
}
float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Euler differences the short way round, per axis.
engine::Vector3 AngleDelta(engine::Vector3 a, engine::Vector3 b) {
    // fmod keeps the sign of d and leaves it between -360 and 360, so one correction is enough:
    // 350 becomes -10 and -270 becomes 90.
    auto wrap = [](float d) {
        d = std::fmod(d, 360.f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    };
    return {wrap(a.x - b.x), wrap(a.y - b.y), wrap(a.z - b.z)};
}
}  // namespace

void DropDownItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("alignElementWithContent", alignElementWithContent);
    v.Field("AutoInit", AutoInit);
    v.Field("autoInitDelayTime", autoInitDelayTime);
    v.Field("foldFlag", foldFlag);
    v.Field("foldScale", foldScale);
    v.Field("unfoldScale", unfoldScale);
    v.Field("direction", direction);
    v.Field("foldArrowRotation", foldArrowRotation);
    v.Field("unfoldArrowRotation", unfoldArrowRotation);
    v.Field("foldArrowFlag", foldArrowFlag);
    v.Field("selectValue", selectValue);
    v.Field("itemPrefab", itemPrefab);
    v.Field("itemButtonRoot", itemButtonRoot);
    v.Field("menuBgMask", menuBgMask);
    v.Field("_menuRoot", _menuRoot);
    v.Field("itemList", itemList);
    v.Field("_value", value_);
}

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The call comes later, when this component may be gone, so the lambda holds a handle and
    // tests it.
    engine::Handle<DropDownItem> self(this);
    engine::Tweens::DelayedCall(
        autoInitDelayTime,
        [self] {
            if (self) self->Init();
        },
        true)
        .SetLink(this);
}

void DropDownItem::SetValue(const std::string& text) {
    std::string chosen = text;
    if (!Contains(itemList, chosen)) {
        engine::Log::Error(gameObject()->name() + " didn't have a selection of Value(" + text + ")");
        // After this, the value is either a text of the list or emptyValue.
        chosen = emptyValue;
    }
    if (chosen == value_) return;
    value_ = chosen;
    // Listeners already read the new Value() here, but the select box and the entries still show
    // the former choice until the next line.
    ValueChangeEvent.Invoke(this);
    UpdateSelectText();
}

void DropDownItem::Init(const std::vector<std::string>& targetList) {
    // Keeps the present choice if the new list has it, otherwise takes the first text. The field
    // is written directly, so this fallback raises no event.
    if (!Contains(targetList, value_) && !targetList.empty()) value_ = targetList.front();
    // Passed as a copy, so the argument stays fixed while the called overload rewrites value_.
    Init(targetList, std::string(value_));
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    if (!itemPrefab || !itemButtonRoot || !selectValue) {
        engine::Log::Error("DropDownItem on '" + gameObject()->name() +
                           "': its entry template, entry root or select box is not set; the list is not built");
        return;
    }
    itemList = targetList;
    // The template is only a pattern to copy, so it is hidden; UpdateSizeInfo switches the entries
    // themselves on.
    itemPrefab->gameObject()->SetActive(false);
    if (itemButtons.size() != itemList.size()) {
        // Entries that are gone or about to go leave the list first, so they are not counted for
        // reuse. With 5 usable entries and 3 texts, entries 3 and 4 are destroyed and the list is
        // cut to 3.
        std::erase_if(itemButtons, [](const engine::Handle<DropDownItemElement>& h) { return !h || h->IsDestroyRequested(); });
        for (std::size_t i = itemList.size(); i < itemButtons.size(); ++i) engine::Destroy(itemButtons[i]->gameObject());
        if (itemButtons.size() > itemList.size()) itemButtons.resize(itemList.size());
    }
    // Existing entries are reused and only get a new text. The click handler is added just when a
    // copy is made, so another Init does not make an entry react twice.
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (i >= itemButtons.size()) {
            engine::GameObject* copy = engine::Instantiate(itemPrefab->gameObject(), itemButtonRoot.Get());
            auto* entry = copy ? copy->GetComponent<DropDownItemElement>() : nullptr;
            if (!entry) {
                engine::Log::Error("DropDownItem on '" + gameObject()->name() + "': the entry template cannot be copied");
                if (copy) engine::Destroy(copy);
                // Ends the building with the entries made so far; the layout counts itemButtons,
                // not itemList, and so still fits them.
                break;
            }
            entry->SetToggleWithoutEvent(false);
            copy->transform()->SetLocalScale(itemPrefab->transform()->localScale());
            // An entry's click chooses it.
            if (auto* button = copy->GetComponent<engine::Button>()) {
                // The handler remembers the entry rather than its index, which is looked up at the
                // click.
                engine::Handle<DropDownItemElement> which(entry);
                button->onClick().Add(this, [this, which] { OnElementToggle(which.Get()); });
            }
            itemButtons.emplace_back(entry);
        }
        itemButtons[i]->SetText(itemList[i]);
    }
    CheckAlignElementSize();
    UpdateSizeInfo(direction);
    // A scale tween still running would overwrite the scale set next. UpdateSizeInfo has to come
    // before this because it chooses foldScale for the direction.
    engine::Tweens::Kill(static_cast<engine::Transform*>(itemButtonRoot.Get()));
    itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);
    // With the value written first, SetValue finds no change for a listed text and raises no
    // event; one can follow only if selectItem is not in the list. As SetValue then returns before
    // refreshing the texts, UpdateSelectText is called separately.
    value_ = selectItem;
    SetValue(selectItem);
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::CheckAlignElementSize() {
    if (!alignElementWithContent || !selectValue) return;
    const bool vertical = Vertical(direction);
    const engine::Vector2 s = selectValue->size();
    // Only the size across the unfolding direction is matched to the select box: the width for Up
    // and Down, the height for Left and Right. UpdateSizeInfo sets the root's length along the
    // direction.
    const auto axis = vertical ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical;
    const float cross = vertical ? s.x : s.y;
    if (itemButtonRoot) itemButtonRoot->SetSizeWithCurrentAnchors(axis, cross);
    if (itemPrefab && itemPrefab->elementRect()) itemPrefab->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
    for (auto& entry : itemButtons)
        if (entry && entry->elementRect()) entry->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
}

// With both anchors on one point the rectangle does not stretch with its parent, and with the
// pivot there too, anchored position zero puts it exactly on that point.
void DropDownItem::SetAnchorAndPivot(engine::RectTransform* rect, engine::Vector2 v) {
    if (!rect) return;
    rect->SetAnchorMin(v);
    rect->SetAnchorMax(v);
    rect->SetPivot(v);
}

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    if (!selectValue || !itemPrefab || !itemButtonRoot) return;
    const engine::Vector2 s = selectValue->size(), e = itemPrefab->size();
    engine::Vector2 point;
    // For each direction, offset steps past the select box, interval steps from one entry to the
    // next, foldScale is flat along the same axis, and point is the edge the list grows from.
    switch (direction) {
        case DropDownDirction::Up:
            offset = {0, s.y, 0}, interval = {0, e.y, 0}, foldScale = {1, 0, 1}, point = {0.5f, 0};
            break;
        case DropDownDirction::Down:
            offset = {0, -s.y, 0}, interval = {0, -e.y, 0}, foldScale = {1, 0, 1}, point = {0.5f, 1};
            break;
        case DropDownDirction::Left:
            offset = {-s.x, 0, 0}, interval = {-e.x, 0, 0}, foldScale = {0, 1, 1}, point = {1, 0.5f};
            break;
        case DropDownDirction::Right:
            offset = {s.x, 0, 0}, interval = {e.x, 0, 0}, foldScale = {0, 1, 1}, point = {0, 0.5f};
            break;
    }
    const bool vertical = Vertical(direction);
    const float n = static_cast<float>(itemButtons.size());
    // The root's length covers the select box and all entries. Unfolding Down with a box 60 high
    // and three entries of 50 gives |-60 - 150| = 210.
    const float along = vertical ? std::abs(offset.y + n * interval.y) : std::abs(offset.x + n * interval.x);
    itemButtonRoot->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Vertical
                                                       : engine::RectTransform::Axis::Horizontal,
                                              along);
    SetAnchorAndPivot(itemButtonRoot.Get(), point);
    SetAnchorAndPivot(itemPrefab->elementRect(), point);
    itemButtonRoot->SetAnchoredPosition3D({});
    if (itemPrefab->elementRect()) itemPrefab->elementRect()->SetAnchoredPosition3D({});
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        if (!itemButtons[i]) continue;
        engine::RectTransform* rect = itemButtons[i]->elementRect();
        SetAnchorAndPivot(rect, point);
        // In that example the entries stand at -60, -110 and -160.
        if (rect) rect->SetAnchoredPosition3D(offset + interval * static_cast<float>(i));
        itemButtons[i]->gameObject()->SetActive(true);
    }
}

void DropDownItem::ToggleFold(bool flag) {
    CheckAlignElementSize();
    // Unfolding lifts the list before it grows; folding returns it at once, while the shrinking
    // tween has yet to run.
    SetSortOrder(!flag);
    foldFlag = flag;
    if (itemButtonRoot) {
        engine::Transform* root = itemButtonRoot.Get();
        engine::Tweens::Kill(root);
        const engine::Vector3 target = flag ? foldScale : unfoldScale;
        // The time follows the distance left, so a fold reversed midway keeps its pace: from {1,
        // 0, 1} to {1, 1, 1} takes 0.5 seconds, from a y scale of 0.5 only 0.25.
        engine::Tweens::Scale(root, target, foldTweenTime * Length(root->localScale() - target));
        if (auto* group = root->gameObject()->GetComponent<engine::CanvasGroup>()) {
            engine::Tweens::Kill(group);
            const float alpha = flag ? 0.f : 1.f;
            // The lambdas hold a handle because the group may be destroyed while the fade runs.
            engine::Handle<engine::CanvasGroup> g(group);
            engine::Tweens::To([g] { return g ? g->alpha() : 0.f; },
                               [g](float a) {
                                   if (g) g->SetAlpha(a);
                               },
                               alpha, foldTweenTime * std::abs(group->alpha() - alpha))
                .SetTarget(group)
                .SetLink(group);
        }
    }
    if (foldArrowFlag) {
        engine::Transform* arrow = foldArrowFlag.Get();
        engine::Tweens::Kill(arrow);
        const engine::Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        const float full = Length(AngleDelta(foldArrowRotation, unfoldArrowRotation));
        const float left = Length(AngleDelta(arrow->localEulerAngles(), target));
        // A whole turn takes foldTweenTime and a partial one its share: between 90 and 0 degrees,
        // an arrow at 45 needs 0.5 * 45 / 90 = 0.25 seconds. Equal rotations make full zero, so
        // the constant stands in for the division.
        const float seconds = full > 0 ? foldTweenTime * left / full : kEqualArrowTurnSeconds;
        engine::Tweens::LocalRotate(arrow, target, seconds);
    }
}

// The canvas found is kept, and searched for again only if none was found or it has since gone. A
// canvas on the root object itself is preferred to one below it.
engine::Canvas* DropDownItem::rootCanvas() {
    if (rootCanvas_) return rootCanvas_.Get();
    engine::GameObject* root = transform()->root()->gameObject();
    engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    if (!canvas) canvas = root->GetComponentInChildren<engine::Canvas>(true);
    rootCanvas_ = canvas;
    return canvas;
}

void DropDownItem::SetSortOrder(bool topFlag) {
    engine::Canvas* canvas = rootCanvas();
    if (!canvas || !menuBgMask) {
        // Init ends by folding, which also comes through here, so a missing canvas or background
        // is reported only when a lift is asked for.
        if (topFlag)
            engine::Log::Error("DropDownItem on '" + gameObject()->name() + "': " +
                               (canvas ? "no background (menuBgMask) is set" : "no canvas above or under its root") +
                               "; the list is not lifted");
        return;
    }
    engine::Transform* menu = menuRoot()->transform();
    engine::RectTransform* bg = menuBgMask.Get();
    if (!lifted_ && topFlag) {
        // Where both stood before the first lift: they go back there, never under themselves.
        oldParent = menu->parent();
        oldSiblingIndex = menu->GetSiblingIndex();
        bgOldParent_ = bg->parent();
        bgOldSiblingIndex_ = bg->GetSiblingIndex();
    }
    bg->gameObject()->SetActive(topFlag);
    if (topFlag) {
        bg->SetParent(canvas->transform(), true);
        // The background is made the last sibling first and the menu after it, which leaves the
        // menu above the background.
        bg->SetAsLastSibling();
        menu->SetParent(canvas->transform(), true);
        menu->SetAsLastSibling();
        lifted_ = true;
    } else if (lifted_) {
        auto put = [](engine::Transform* t, engine::Transform* parent, int index) {
            t->SetParent(parent, true);
            // The index counts among the children of the new parent, so it is set after the move;
            // -1 means no place was recorded.
            if (index >= 0) t->SetSiblingIndex(index);
        };
        // The one whose old parent lies inside the other goes back last.
        if (bgOldParent_ && bgOldParent_->IsChildOf(menu)) {
            put(menu, oldParent.Get(), oldSiblingIndex);
            put(bg, bgOldParent_.Get(), bgOldSiblingIndex_);
        } else {
            put(bg, bgOldParent_.Get(), bgOldSiblingIndex_);
            put(menu, oldParent.Get(), oldSiblingIndex);
        }
        lifted_ = false;
    }
    // Anchors on the parent's corners with zero offsets make the background fill its parent. This
    // follows the moves above because it must hold for the parent the background has now, the
    // canvas while lifted.
    bg->SetAnchoredPosition({0, 0});
    bg->SetAnchorMin({0, 0});
    bg->SetAnchorMax({1, 1});
    bg->SetOffsetMin({0, 0});
    bg->SetOffsetMax({0, 0});
}

void DropDownItem::UpdateSelectText() {
    if (selectValue) selectValue->SetText(value_);
    // Entries are matched by text, so with duplicate texts each of them is marked as chosen.
    for (auto& entry : itemButtons)
        if (entry) entry->SetToggleWithoutEvent(entry->text() == value_);
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    int index = -1;
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        if (!itemButtons[i]) continue;
        const bool on = itemButtons[i].Get() == clickItem;
        if (on) index = static_cast<int>(i);
        // Set here as well because SetValue returns without refreshing the toggles when the
        // clicked text is already the value.
        itemButtons[i]->SetToggleWithoutEvent(on);
    }
    // A null or unknown entry leaves index at -1 and so asks for emptyValue.
    SetValue(index >= 0 && index < static_cast<int>(itemList.size()) ? itemList[static_cast<std::size_t>(index)] : emptyValue);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<DropDownItem*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::Log::Error("Init items Null Element Item At Index " + std::to_string(i) + " -> " +
                               std::to_string(engine::Time::realtimeSinceStartup()));
            // A null item is reported with its index and skipped, so the items after it still get
            // the list.
            continue;
        }
        items[i]->Init(targetList, selectItem);
    }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call, const std::vector<DropDownItem*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::Log::Error("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " +
                               std::to_string(engine::Time::realtimeSinceStartup()));
            continue;
        }
        // The event passes the drop-down that changed, so one listener can serve several items and
        // tell them apart.
        items[i]->ValueChangeEvent.Add(call);
    }
}

}  // namespace Lumisk::Widget
