/*
 * Fills one level entry from two sources: the level's template gives money and photo, the player
 * prefs give stars, win and lock. Init reads both and then picks one of three looks through
 * SetOpen, SetNoOpen or SetLock. The looks work by scaling parts to zero or one, and ToggleSelect
 * swaps the frames independently of them.
 */
#include "menus/level_button.h"

#include <cstdio>

#include "engine/prefs/player_prefs.h"
#include "engine/scene/template_fields.h"
#include "game/level/mission_ctrl.h"
#include "game/results/level_keys.h"
#include "menus/coins.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(LevelButton, "LevelButton", engine::Component)

void LevelButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("money", money);
    v.Field("separatedCoinNumber", separatedCoinNumber);
    v.Field("target", target);
    v.Field("noOpen", noOpen);
    v.Field("open", open);
    v.Field("lockObj", lockObj);
    v.Field("stars", stars);
    v.Field("leveltxt", leveltxt);
    v.Field("unlockColor", unlockColor);
    v.Field("lockColor", lockColor);
    v.Field("islock", islock);
    v.Field("photos", photos);
    v.Field("moneyText", moneyText);
    v.Field("showInStart", showInStart);
    v.Field("hasWin", hasWin);
    v.Field("showScale", showScale);
    v.Field("selectedFrame", selectedFrame);
    v.Field("unselectedFrame", unselectedFrame);
}

std::string LevelButton::LevelNumber(int level) {
    char text[16];
    // Pads to at least two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
    std::snprintf(text, sizeof text, "%02d", level);
    return text;
}

void LevelButton::Init() {
    const std::string templateName = "Level" + std::to_string(level);
    auto mission = engine::TemplateFields::Read<MissionCtrl>(templateName);
    if (mission && !mission->missionList.empty()) {
        money = mission->money;
        // Only the first mission supplies the photo, which is why an empty list counts as no
        // mission above.
        target = mission->missionList[0].photoname;
    } else {
        // The entry keeps its own money and photo; its lock still follows the stored key.
        engine::Log::Error("LevelButton: \"" + templateName + "\" gives no mission; entry " + LevelNumber(level) +
                           " keeps its own money and photo");
    }
    for (const auto& photo : photos)
        if (photo && !photo->SetSprite(target))
            engine::Log::Error("LevelButton: no sprite \"" + target + "\" for level " + LevelNumber(level));
    if (moneyText) {
        std::string text = std::to_string(money);
        moneyText->SetText(separatedCoinNumber ? Coins::ToSeparatedNumber(text, 3, ",") : text);
    }
    // Level 1 is unlocked by whichever entry runs Init, and before the lock check below, so a new
    // player always has a level to play.
    PlayerPrefs::SetInt(LevelKeys::Unlocked(1), 1);
    if (leveltxt) {
        leveltxt->SetText(LevelNumber(level));
        leveltxt->SetColor(unlockColor);
    }
    // Star keys count from 1 and the list from 0. Unearned stars are only greyed; earned ones keep
    // the colour they have. At most three are handled, fewer if the list is shorter.
    for (int k = 1; k <= 3 && k <= static_cast<int>(stars.size()); ++k)
        if (stars[k - 1] && PlayerPrefs::GetInt(LevelKeys::Star(level, k), 0) == 0) stars[k - 1]->SetColor(kGreyStar);
    // Only ever raises hasWin: a value already set in the scene is kept even without a stored win.
    if (PlayerPrefs::GetInt(LevelKeys::Won(level), 0) == 1) hasWin = true;
    if (showInStart && hasWin)
        SetOpen();
    else
        SetNoOpen();
    // The lock check comes last because it overrides the look just chosen and the unlocked text
    // colour set above.
    if (PlayerPrefs::GetInt(LevelKeys::Unlocked(level), 0) == 0) SetLock();
}

void LevelButton::ShowStars(engine::Vector3 scale) {
    for (const auto& star : stars)
        if (star) star->transform()->SetLocalScale(scale);
}

void LevelButton::SetOpen() {
    ShowStars(showScale);
    if (lockObj) lockObj->SetLocalScale(engine::Vector3::Zero());
    if (noOpen) noOpen->Hide();
    if (open) open->Show();
}

void LevelButton::SetNoOpen() {
    ShowStars(showScale);
    if (lockObj) lockObj->SetLocalScale(engine::Vector3::Zero());
    if (noOpen) noOpen->Show();
    if (open) open->Hide();
}

// Builds on SetNoOpen and then overrides it: that call shows the stars and hides the lock, so both
// must be set after it.
void LevelButton::SetLock() {
    SetNoOpen();
    ShowStars(engine::Vector3::Zero());
    if (lockObj) lockObj->SetLocalScale(engine::Vector3::One());
    if (leveltxt) leveltxt->SetColor(lockColor);
    islock = true;
}

// Works by scale, so frames stay active while hidden; true gives selected frames scale 1 and
// unselected ones 0, false the reverse.
void LevelButton::ToggleSelect(bool selectFlag) {
    for (const auto& frame : selectedFrame)
        if (frame) frame->SetLocalScale(engine::Vector3::One() * (selectFlag ? 1.0f : 0.0f));
    for (const auto& frame : unselectedFrame)
        if (frame) frame->SetLocalScale(engine::Vector3::One() * (selectFlag ? 0.0f : 1.0f));
}
