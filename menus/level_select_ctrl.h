#pragma once
// The level select: one envelope per level, the chosen level's target card, and play. It also
// fixes how many levels the game has: the last 'lockLevelCount' entries show but never react.

#include <vector>

#include "engine/core/core.h"
#include "engine/sprites/ui_item.h"
#include "engine/sprites/ui_scrollbar.h"
#include "menus/dot_scroll_bar.h"
#include "menus/level_button.h"
#include "menus/target_paper.h"

class LevelSelectCtrl : public engine::Component {
    ENGINE_COMPONENT(LevelSelectCtrl)
public:
    static constexpr const char* kLockedTip = "LOCKED!\nPlease complete the previous mission first.";

    std::vector<engine::Handle<LevelButton>> levelButtonList;
    int nowLevel = 1;
    int lockLevelCount = 30;
    engine::Handle<TargetPaper> targetpaper;
    engine::Handle<engine::UIScrollbar> bar;
    engine::Handle<DotScrollBar> dotBar;

    void OnLevel(LevelButton* item);
    // Stores the chosen level and loads it through the loading scene.
    void OnPlay();
    void OnBack();
    void OnShop();
    void OpenByIndex(int index);
    void ReNameAndFillLevelNumber();
    void Init();

    // Level n's place in a list of 'total': n / total, 0 for an empty list, always within 0 to 1.
    static float ScrollFraction(float levels, int total);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
