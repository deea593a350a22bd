#pragma once
// The win panel: records the win (next level unlocked, first-win money, stars and their bonus,
// all made durable at once), then types the three result lines with their stars popping in,
// stamps the panel and hands over to the rate-me prompt.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"

namespace Lumisk::Widget {
class UITween;
}
class TweenScale2;

class WinMenu : public engine::Component {
    ENGINE_COMPONENT(WinMenu)
public:
    static constexpr int kStarCount = 3;
    static constexpr float kTypeSeconds = 0.5f;
    static constexpr float kLineDelay = 0.8f;
    static constexpr float kStampDelay = 1;
    static constexpr float kRateMeDelay = 1;  // real seconds
    static constexpr float kStarPulseSeconds = 0.1f;
    static constexpr float kStampStartScale = 8;
    static constexpr float kStampSeconds = 0.1f;
    static constexpr float kRowGrowSeconds = 0.5f;
    static constexpr float kRateOverGrowSeconds = 0.5f;
    static constexpr engine::Color kUnearnedStar{0.3f, 0.3f, 0.3f, 1};
    static constexpr engine::Color kMissedLine{1, 0, 0, 1};
    static constexpr const char* kLineSound = "wintext";
    static constexpr const char* kStarSoundPrefix = "start";
    static constexpr const char* kNoMoneyRowPlacement = "WinPosition1";
    static constexpr const char* kNoStarBonusPlacement = "WinPosition2";

    engine::Handle<engine::TextMesh> levelinfotxt[kStarCount];
    std::string levelinfoHead[kStarCount] = {"TIME:" + std::string(20, ' '), "ACCIDENT:" + std::string(12, ' '),
                                             "DAMAGE:" + std::string(15, ' ')};
    engine::Handle<engine::TextMesh> rewardtxt;  // its parent is the money row
    engine::Handle<engine::Sprite2D> stars[kStarCount];
    std::string info = "T";
    int iss[kStarCount] = {0, 0, 0};
    engine::Handle<engine::Transform> hit;
    int stati = 1;
    engine::Handle<engine::Transform> starBonusParent;
    engine::Handle<Lumisk::Widget::UITween> watchAdRewardTween;
    float starsRewardValue = 0;
    engine::Handle<engine::TextMesh> starGradeCounttxt;
    engine::Handle<engine::TextMesh> starGradeRatiotxt;
    engine::Handle<engine::TextMesh> starGradeTotalBonustxt;
    engine::Handle<engine::TextMesh> totalBouns;
    int newStarsGrade = 0;
    int rewardvalue = 0;
    int starRward = 15000;
    std::vector<engine::Handle<TweenScale2>> rateOverObj;

    void ShowInfo();
    void info1();
    void info2();
    void info3();
    void Hit();
    void rateOver();

    void VisitFields(engine::FieldVisitor& v) override;

    // "0.00": two decimals, halves away from zero.
    static std::string TwoDecimals(float value);
    static std::string CoinText(float coins);

private:
    // What the lines show, taken when the win is recorded so that they agree with the stars.
    struct Result {
        int level = 0;
        int seconds = 0;  // whole seconds, cut rather than rounded, as the time star counts them
        int accidents = 0;
        float hurt = 0;
        int bestTime = 0;
        int bestAccidant = 0;
        float bestHp = 0;
    };

    bool RecordWin();
    void ShowMoneyRow();
    void ShowStarBonusRow();
    void PrepareLines();
    void TypeLine(int line, const std::string& text, bool linear);
    void PopStar(int line);
    void ReportMissingFields() const;
    engine::Transform* moneyRow() const;

    Result result_;
};
