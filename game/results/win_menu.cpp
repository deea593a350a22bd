/*
 * Records a win first and animates it afterwards. ShowInfo has RecordWin snapshot the result and
 * work out the rewards, credits them while preparing the two money rows, saves, and only then
 * starts the visible sequence. That sequence is a chain of delayed calls, info1, info2, info3 and
 * Hit, ending in the rating prompt and rateOver. The steps share result_, iss, stati, rewardvalue
 * and starsRewardValue, so RecordWin must have run before any of them.
 */
#include "game/results/win_menu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/main_store.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tween.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"
#include "game/results/level_keys.h"
#include "services/rateme_level_handler.h"
#include "ui/tween_addition_extensity.h"
#include "ui/tween_scale2.h"
#include "ui/ui_tween_ctrl.h"
#include "ui/widget_tween.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(WinMenu, "WinMenu", engine::Component, ENGINE_METHOD(WinMenu, ShowInfo),
                          ENGINE_METHOD(WinMenu, info1), ENGINE_METHOD(WinMenu, info2), ENGINE_METHOD(WinMenu, info3),
                          ENGINE_METHOD(WinMenu, Hit), ENGINE_METHOD(WinMenu, rateOver))

// Halves round away from zero, taken on the float's seven significant digits: 0.125 shows "0.13",
// and a fraction that float arithmetic left just under a half rounds as the half it stands for.
std::string WinMenu::TwoDecimals(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    char text[40];
    // Infinities, NaN and huge values go to printf. Below the limit, the scaling further down
    // stays near 1e17 at most, which fits in 64 bits.
    if (!std::isfinite(magnitude) || magnitude >= 1e15) {
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
        return text;
    }
    std::snprintf(text, sizeof text, "%.6e", magnitude);  // d.dddddde±XX
    // Joins the seven printed digits into one integer, skipping the point at index 1: 0.125 prints
    // as 1.250000e-01 and becomes 1250000.
    long long digits = text[0] - '0';
    for (int i = 2; i <= 7; ++i) digits = digits * 10 + (text[i] - '0');
    // Index 9 is the exponent's sign, so atoi reads the exponent. For 0.125 that is -1 and the
    // shift is -5, while 12345.67 has exponent 4 and shift 0, its digits already being hundredths.
    const int shift = std::atoi(text + 9) - 4;  // from units of the last digit to hundredths
    long long hundredths = digits;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) hundredths *= 10;
    } else if (shift < -8) {
        hundredths = 0;  // below a thousandth
    } else {
        long long divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        // Adding half the divisor makes the integer division round halves up: (1250000 + 50000) /
        // 100000 is 13, shown as "0.13". The sign was removed earlier, so this rounds away from
        // zero for negatives too.
        hundredths = (digits + divisor / 2) / divisor;
    }
    const long long cents = hundredths % 100;
    // The minus sign is dropped when the value rounds to nothing, so -0.001 shows "0.00" and not
    // "-0.00".
    return std::string(value < 0 && hundredths != 0 ? "-" : "") + std::to_string(hundredths / 100) + "." +
           (cents < 10 ? "0" : "") + std::to_string(cents);
}

// Coins are whole; the star bonus is kept as a float, so its text must not turn into an exponent.
std::string WinMenu::CoinText(float coins) { return std::to_string(std::llround(coins)); }

// Null when the text is unset or has no parent, so callers must test the result.
engine::Transform* WinMenu::moneyRow() const { return rewardtxt ? rewardtxt->transform()->parent() : nullptr; }

void WinMenu::ShowInfo() {
    CancelInvoke();  // a panel shown again runs one sequence, not two
    ReportMissingFields();
    if (watchAdRewardTween) watchAdRewardTween->SetShow();
    for (auto& button : rateOverObj)
        if (button) button->transform()->SetLocalScale(engine::Vector3::Zero());
    // Must be cleared before RecordWin, which adds the first-win money to it and leaves it at 0 on
    // a replay.
    rewardvalue = 0;
    for (auto& star : stars)
        if (star) star->SetColor(kUnearnedStar);

    // Without a level to read there is nothing to pay or type, so the sequence never starts.
    if (!RecordWin()) return;
    ShowMoneyRow();
    ShowStarBonusRow();
    // One save for every write of the win: the reward survives a crash right after it.
    PlayerPrefs::Save();
    // With two new stars at 15000 each and 5000 of first-win money this shows 35000.
    if (totalBouns) totalBouns->SetText(CoinText(starsRewardValue + static_cast<float>(rewardvalue)));

    PrepareLines();
    Main::Sington()->Play2DSound(kLineSound);
    // The first line is typed at once. Its star waits for info1, so each star appears as the
    // following step begins.
    TypeLine(0, engine::Format("{0}s/{1}s", result_.seconds, result_.bestTime), true);
    Invoke("info1", kLineDelay);
}

// What the win stores: unlock, first-win money, stars. False when there is no level to read.
bool WinMenu::RecordWin() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    MissionCtrl* mission = level ? level->mission.Get() : nullptr;
    PoliceCar* police = level ? level->policeCar.Get() : nullptr;
    if (!level || !mission || !police) {
        const char* absent = !level ? "level controller" : !mission ? "mission" : "police car";
        engine::Log::Error(std::string("WinMenu: no ") + absent + " to read the result from; the win is not recorded");
        return false;
    }
    Main* store = Main::Sington();
    const int n = store->nowLevel;
    // Later steps read this copy and not the live level, so the typed figures cannot drift from
    // the stars judged below. The time is cut to whole seconds: 59.9 counts as 59.
    result_ = {n,
               static_cast<int>(level->gametime),
               level->hircarTims,
               police->GetHurt(),
               mission->bestTime,
               mission->bestAccidant,
               mission->bestHp};

    // The last level has no successor to unlock, and an unlock that is already stored is not
    // written again.
    if (n < store->TotalLevelCount && PlayerPrefs::GetInt(LevelKeys::Unlocked(n + 1)) == 0)
        PlayerPrefs::SetInt(LevelKeys::Unlocked(n + 1), 1);

    starsRewardValue = 0;
    // The stored flag is what limits the level's money to the first win.
    if (PlayerPrefs::GetInt(LevelKeys::Won(n)) == 0) {
        PlayerPrefs::SetInt(LevelKeys::Won(n), 1);
        rewardvalue += mission->money;
    }

    // A panel shown twice must not count the first showing's stars again.
    newStarsGrade = 0;
    // Restarts the numbering of the star sounds played by PopStar.
    stati = 1;
    for (int& earned : iss) earned = 0;
    // Meeting a limit exactly still earns the star. The order matches the stars, the lines and the
    // star numbers in the stored keys: time, accidents, damage.
    const bool earned[kStarCount] = {result_.bestTime >= result_.seconds, result_.bestAccidant >= result_.accidents,
                                     result_.hurt <= result_.bestHp};
    for (int k = 1; k <= kStarCount; ++k) {
        if (!earned[k - 1]) continue;
        const std::string key = LevelKeys::Star(n, k);
        // Only a star never stored before adds to the bonus, whereas iss marks every star earned
        // in this run. Replaying with an old star therefore lights it up without paying again.
        if (PlayerPrefs::GetInt(key) == 0) {
            newStarsGrade += 1;
            starsRewardValue += static_cast<float>(starRward);
        }
        PlayerPrefs::SetInt(key, 1);
        iss[k - 1] = 1;
    }
    return true;
}

void WinMenu::ShowMoneyRow() {
    engine::Transform* row = moneyRow();
    // The scale of zero keeps an empty row out of sight, and Hit tests the same limit so that it
    // does not reopen it.
    if (rewardvalue < 1) {
        if (row) row->SetLocalScale(engine::Vector3::Zero());
        UITweenCtrl::SingTon()->Show(kNoMoneyRowPlacement);
        return;
    }
    if (row) row->SetLocalScale({0, 1, 1});
    if (rewardtxt) rewardtxt->SetText("+" + engine::ToText(rewardvalue));
    // The coins are credited now, not when Hit makes the row visible, so the payment does not
    // depend on the animation finishing.
    Main::Sington()->ChangeCoin(rewardvalue);
    UITweenCtrl::SingTon()->Hide(kNoMoneyRowPlacement);
}

void WinMenu::ShowStarBonusRow() {
    if (!(starsRewardValue > 0)) {
        if (starBonusParent) starBonusParent->SetLocalScale(engine::Vector3::Zero());
        UITweenCtrl::SingTon()->Show(kNoStarBonusPlacement);
        return;
    }
    // Zero width keeps the row hidden, with its texts already filled in, until Hit grows it.
    if (starBonusParent) starBonusParent->SetLocalScale({0, 1, 1});
    if (starGradeCounttxt) starGradeCounttxt->SetText("x" + engine::ToText(newStarsGrade));
    if (starGradeRatiotxt) starGradeRatiotxt->SetText("x" + engine::ToText(starRward));
    if (starGradeTotalBonustxt) starGradeTotalBonustxt->SetText("+" + CoinText(starsRewardValue));
    // Rounded the same way as CoinText, so the amount paid equals the amount shown.
    Main::Sington()->ChangeCoin(static_cast<int>(std::llround(starsRewardValue)));
    UITweenCtrl::SingTon()->Hide(kNoStarBonusPlacement);
}

// Needs iss from RecordWin. Each line is blanked before typing, and lines whose star was missed
// take the red tint.
void WinMenu::PrepareLines() {
    for (int line = 0; line < kStarCount; ++line) {
        engine::TextMesh* text = levelinfotxt[line].Get();
        if (!text) continue;
        text->SetText(" ");
        // The text mesh has one tint, so it colours the top and the bottom of the font alike.
        if (iss[line] != 1) text->SetColor(kMissedLine);
    }
}

void WinMenu::TypeLine(int line, const std::string& text, bool linear) {
    // The full line is stored even when its text mesh is unset.
    info = levelinfoHead[line] + text;
    if (!levelinfotxt[line]) return;
    engine::Tween typing = TweenAdditionExtensity::DoText(levelinfotxt[line].Get(), kTypeSeconds, info);
    if (linear) typing.SetEase(engine::Ease::Linear);
}

void WinMenu::PopStar(int line) {
    if (iss[line] != 1) return;
    // The sound number counts stars popped so far, not the line. If the time star is missed, the
    // accident star plays "start1".
    Main::Sington()->Play2DSound(kStarSoundPrefix + std::to_string(stati));
    // Advanced before the sprite check, so an unset star does not upset the numbering.
    stati += 1;
    engine::Sprite2D* star = stars[line].Get();
    if (!star) return;
    star->SetColor(engine::Color::White());
    // Two yoyo loops run the scale out and back again, so the pulse ends where it began.
    TweenAdditionExtensity::DoSpriteScale(star, kStarPulseSeconds, engine::Vector3::One())
        .SetLoops(2, engine::LoopType::Yoyo);
}

// Types the accident line while popping the star of the time line above it, then schedules the
// next step. A CancelInvoke in ShowInfo breaks the chain at whichever step is pending.
void WinMenu::info1() {
    Main::Sington()->Play2DSound(kLineSound);
    TypeLine(1, engine::Format("{0}/{1}", result_.accidents, result_.bestAccidant), false);
    PopStar(0);
    Invoke("info2", kLineDelay);
}

void WinMenu::info2() {
    Main::Sington()->Play2DSound(kLineSound);
    TypeLine(2, TwoDecimals(result_.hurt) + "/" + TwoDecimals(result_.bestHp), false);
    PopStar(1);
    Invoke("info3", kLineDelay);
}

// There is no fourth line to type, so this step only pops the damage star before the stamp.
void WinMenu::info3() {
    PopStar(2);
    Invoke("Hit", kStampDelay);
}

void WinMenu::Hit() {
    if (hit) {
        // The stamp starts at eight times its size and shrinks to normal in a tenth of a second,
        // which reads as a blow.
        hit->SetLocalScale(engine::Vector3::One() * kStampStartScale);
        engine::Tweens::Scale(hit.Get(), engine::Vector3::One(), kStampSeconds);
    }
    engine::Transform* row = moneyRow();
    // Repeats the test of ShowMoneyRow. Without it, a row hidden for lack of money would grow into
    // view.
    if (rewardvalue >= 1 && row) {
        row->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(row, engine::Vector3::One(), kRowGrowSeconds);
    }
    if (starsRewardValue > 0 && starBonusParent) {
        starBonusParent->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(starBonusParent.Get(), engine::Vector3::One(), kRowGrowSeconds);
    }
    if (watchAdRewardTween) watchAdRewardTween->Show();

    // The rating callback may come back after the panel is gone. The link below ties only the
    // delayed call to this component, so the callback holds a handle and tests it before use.
    engine::Handle<WinMenu> self(this);
    const std::string levelId = std::to_string(result_.level);
    engine::Tweens::DelayedCall(
        kRateMeDelay,
        [self, levelId] {
            RatemeLevelHandler::GetInstance()->CompleteLevel(levelId, [self] {
                if (self) self->rateOver();
            });
        },
        true)
        .SetLink(this);
}

// Brings back the buttons that ShowInfo scaled to zero, which makes it the last step of the
// sequence.
void WinMenu::rateOver() {
    engine::Log::Info("rateOver");
    for (auto& button : rateOverObj)
        if (button) button->DoChangeScale(engine::Vector3::One(), kRateOverGrowSeconds);
}

// Gathers the unset fields into one warning and stops nothing, since the steps test these handles
// themselves before using them.
void WinMenu::ReportMissingFields() const {
    std::string missing;
    auto note = [&missing](bool present, const std::string& field) {
        if (!present) missing += (missing.empty() ? "" : ", ") + field;
    };
    for (int i = 0; i < kStarCount; ++i) {
        note(static_cast<bool>(levelinfotxt[i]), "levelinfotxt[" + std::to_string(i) + "]");
        note(static_cast<bool>(stars[i]), "stars[" + std::to_string(i) + "]");
    }
    // The parent counts as well, because the money row is reached only through this text.
    note(rewardtxt && rewardtxt->transform()->parent(), "rewardtxt (with its money row as parent)");
    note(static_cast<bool>(hit), "hit");
    note(static_cast<bool>(starBonusParent), "starBonusParent");
    note(static_cast<bool>(starGradeCounttxt), "starGradeCounttxt");
    note(static_cast<bool>(starGradeRatiotxt), "starGradeRatiotxt");
    note(static_cast<bool>(starGradeTotalBonustxt), "starGradeTotalBonustxt");
    note(static_cast<bool>(totalBouns), "totalBouns");
    if (!missing.empty())
        engine::Log::Warning("WinMenu on '" + name() + "': not set in the scene: " + missing +
                             "; the win is still recorded, those parts of the panel stay as they are");
}

// Run state is visited alongside the scene references. Values loaded into iss, stati, rewardvalue,
// newStarsGrade or starsRewardValue last only until a win is recorded, while starRward is a real
// setting that RecordWin reads.
void WinMenu::VisitFields(engine::FieldVisitor& v) {
    v.Field("levelinfotxt", levelinfotxt);
    v.Field("levelinfoHead", levelinfoHead);
    v.Field("rewardtxt", rewardtxt);
    v.Field("stars", stars);
    v.Field("info", info);
    v.Field("iss", iss);
    v.Field("hit", hit);
    v.Field("stati", stati);
    v.Field("starBonusParent", starBonusParent);
    v.Field("watchAdRewardTween", watchAdRewardTween);
    v.Field("starsRewardValue", starsRewardValue);
    v.Field("starGradeCounttxt", starGradeCounttxt);
    v.Field("starGradeRatiotxt", starGradeRatiotxt);
    v.Field("starGradeTotalBonustxt", starGradeTotalBonustxt);
    v.Field("totalBouns", totalBouns);
    v.Field("newStarsGrade", newStarsGrade);
    v.Field("rewardvalue", rewardvalue);
    v.Field("starRward", starRward);
    v.Field("rateOverObj", rateOverObj);
}
