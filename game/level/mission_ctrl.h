#pragma once
// A level's mission, on the level template: its criminals in card order, the star limits, the
// first-win money and the traffic settings. Init spawns the criminals and runs the intro, one card
// of 5 s per criminal while the camera looks at it; then play starts.

#include <vector>

#include "engine/core/core.h"
#include "game/level/mission_data.h"

class TrafficTest;

class MissionCtrl : public engine::Component {
    ENGINE_COMPONENT(MissionCtrl)
public:
    static constexpr float kCardSeconds = 5;
    static constexpr float kRadioDelay = 1;

    int bestTime = 100;
    int bestAccidant = 20;
    float bestHp = 0.7f;
    float smallway = 0;
    int policeCarPositionIndex = 10;
    int money = 1000;
    int maxCar = 10;
    float chance = 0.1f;
    std::vector<MissionData> missionList;
    int index = 0;

    void Init();
    void Next();
    // Does nothing once play has started, so a late press cannot restart the level clock.
    void Skip();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SpawnCriminals(TrafficTest& traffic);
    void ShowCard(const MissionData& criminal);
    void StartPlay();
    bool playStarted_ = false;
};
