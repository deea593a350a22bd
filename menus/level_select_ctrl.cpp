/*
 * Runs the level list. Start numbers and wires the entries, a delayed Init opens the current level
 * and disables the trailing entries, and clicks then pass through OnLevel to OpenByIndex. The
 * choice lives both in nowLevel here and in the store's nowLevel; OpenByIndex takes the selection
 * frame from the store, so OnLevel writes both before calling it.
 */
#include "menus/level_select_ctrl.h"

#include <algorithm>

#include "app/change_scene.h"
#include "app/main_store.h"
#include "game/level/game_run_ctrl.h"
#include "menus/dialog.h"

ENGINE_REGISTER_COMPONENT(LevelSelectCtrl, "LevelSelectCtrl", engine::Component,
                          ENGINE_METHOD(LevelSelectCtrl, OnPlay), ENGINE_METHOD(LevelSelectCtrl, OnBack),
                          ENGINE_METHOD(LevelSelectCtrl, OnShop), ENGINE_METHOD(LevelSelectCtrl, Init))

void LevelSelectCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("levelButtonList", levelButtonList);
    v.Field("nowLevel", nowLevel);
    v.Field("lockLevelCount", lockLevelCount);
    v.Field("targetpaper", targetpaper);
    v.Field("bar", bar);
    v.Field("dotBar", dotBar);
}

// A total of zero or less returns before the division. 5 of 20 gives 0.25, and 45 of 30 gives 1.5,
// clamped to 1.
float LevelSelectCtrl::ScrollFraction(float levels, int total) {
    if (total <= 0) return 0;
    return std::clamp(levels / static_cast<float>(total), 0.0f, 1.0f);
}

void LevelSelectCtrl::Start() {
    for (int i = 0; i < static_cast<int>(levelButtonList.size()); ++i) {
        LevelButton* entry = levelButtonList[i].Get();
        if (!entry) continue;
        if (auto* item = entry->GetComponent<engine::UIItem>()) {
            // The callback keeps a handle and tests it on each click, since a raw pointer could
            // dangle once the entry is destroyed.
            engine::Handle<LevelButton> handle(entry);
            item->onClick.Add(this, [this, handle] {
                if (handle) OnLevel(handle.Get());
            });
        }
        // List position decides the level, so reordering the list renumbers the levels; an empty
        // slot still uses up its number.
        entry->level = i + 1;
        entry->Init();
    }
    Main* main = Main::Sington();
    nowLevel = main->nowLevel;
    if (bar) bar->SetValueWithoutEvent(ScrollFraction(static_cast<float>(main->nowLevel), main->TotalLevelCount));
    if (dotBar)
        dotBar->SetScrollPercentWithoutEvent(ScrollFraction(static_cast<float>(main->nowLevel - 1), main->TotalLevelCount));
    Invoke("Init", 0.01f);
    const int count = static_cast<int>(levelButtonList.size());
    // 40 entries with 30 locked leave 10 levels; a lock count above the list size gives 0, not a
    // negative total.
    main->TotalLevelCount = std::clamp(count - lockLevelCount, 0, count);
}

void LevelSelectCtrl::Init() {
    OpenByIndex(Main::Sington()->nowLevel);
    const int count = static_cast<int>(levelButtonList.size());
    // Walks back from the end. With 40 entries and 30 locked it disables indices 39 down to 10,
    // which are levels 40 to 11; the i >= 0 test stops it when the lock count exceeds the list.
    for (int i = count - 1; i >= 0 && i >= count - lockLevelCount; --i)
        if (LevelButton* entry = levelButtonList[i].Get())
            if (auto* item = entry->GetComponent<engine::UIItem>()) item->SetEnabled(false);
}

void LevelSelectCtrl::OpenByIndex(int index) {
    const int current = Main::Sington()->nowLevel;
    for (const auto& handle : levelButtonList) {
        LevelButton* entry = handle.Get();
        if (!entry) continue;
        // Entries with showInStart set keep their envelope as it is and only get the selection
        // toggle.
        if (!entry->showInStart) {
            if (!entry->islock) entry->SetNoOpen();
            if (entry->level == index) {
                entry->SetOpen();
                if (targetpaper) targetpaper->ResetPhoto(entry->target, entry->money);
            }
        }
        entry->ToggleSelect(entry->level == current);
    }
}

void LevelSelectCtrl::OnLevel(LevelButton* item) {
    if (!item) return;
    auto tip = [this] { Dialog::AddInfo(gameObject(), kLockedTip, "", 0.2f, true, ""); };
    // Clicking the level already chosen reopens nothing; a locked level is refused before either
    // copy of the choice changes.
    if (item->level != nowLevel) {
        if (item->islock) {
            tip();
            return;
        }
        nowLevel = item->level;
        Main::Sington()->nowLevel = nowLevel;
        OpenByIndex(nowLevel);
    }
    if (item->islock) tip();
}

void LevelSelectCtrl::OnPlay() {
    Main* main = Main::Sington();
    main->nowLevel = nowLevel;
    main->SetNewNowLevel();
    GameRunCtrl::LoadCurrentLevel();
}

void LevelSelectCtrl::OnBack() { ChangeScene::StartChange("CarSelect", 1); }

void LevelSelectCtrl::OnShop() { ChangeScene::StartChange("Shop", 1); }

void LevelSelectCtrl::ReNameAndFillLevelNumber() {
    for (int i = 0; i < static_cast<int>(levelButtonList.size()); ++i) {
        LevelButton* entry = levelButtonList[i].Get();
        if (!entry) continue;
        entry->level = i + 1;
        // Keeps the hierarchy order equal to the list order.
        entry->transform()->SetSiblingIndex(i);
        const std::string number = LevelButton::LevelNumber(i + 1);
        if (entry->leveltxt) entry->leveltxt->SetText(number);
        entry->gameObject()->SetName(number);
    }
}
