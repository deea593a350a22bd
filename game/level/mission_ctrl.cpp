/*
 * Carries a level from loading to play. Init spawns the criminals, hands the traffic settings
 * over, places the police car and shows the first card; after that Next reschedules itself card by
 * card until none is left and StartPlay hands control to the player. The HUD, camera and police
 * car are reached through the level controller's single instance, and each of them may be absent.
 * The index member always names the next card to show, not the one on screen.
 */
#include "game/level/mission_ctrl.h"

#include "app/main_store.h"
#include "game/camera/smooth_follow.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_car.h"
#include "game/hud/card.h"
#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"
#include "game/traffic/traffic_test.h"

// Init and the timer code use "Next" as a string, so renaming the method means changing those
// strings too.
ENGINE_REGISTER_COMPONENT(MissionCtrl, "MissionCtrl", engine::Component, ENGINE_METHOD(MissionCtrl, Init),
                          ENGINE_METHOD(MissionCtrl, Next), ENGINE_METHOD(MissionCtrl, Skip))

namespace {
InGameUI* Hud() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    return level ? level->ui.Get() : nullptr;
}

SmoothFollow* Camera() {
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    return level ? level->mainCamera.Get() : nullptr;
}

// The intro passes an x scale of 0, which squeezes these two HUD parts to no width, and StartPlay
// passes 1 to bring them back.
void ScaleHud(engine::Vector3 scale) {
    InGameUI* hud = Hud();
    if (!hud) return;
    if (hud->inUI) hud->inUI->SetLocalScale(scale);
    if (hud->pause) hud->pause->SetLocalScale(scale);
}
}  // namespace

void MissionCtrl::Init() {
    TrafficTest* traffic = TrafficTest::single.Get();
    if (!traffic) {
        engine::Log::Error("MissionCtrl: no traffic manager in the scene; the mission cannot start");
        return;
    }
    // Must come first: it drops failed entries from missionList, and the card loop and the choice
    // of radio clip below both go by what remains.
    SpawnCriminals(*traffic);
    traffic->maxCars = maxCar;
    traffic->chance = chance;
    traffic->smallway = smallway;
    traffic->CreatPoliceCar(policeCarPositionIndex);
    if (SmoothFollow* camera = Camera()) camera->gameObject()->SetActive(true);

    // With two criminals, the first card appears now and index becomes 1; after 5 s Next shows the
    // second and index becomes 2; after 10 s Next finds 2 < 2 false and starts play.
    if (!missionList.empty()) {
        ShowCard(missionList[static_cast<std::size_t>(index)]);
        ScaleHud({0, 1, 1});
        index += 1;
        Invoke("Next", kCardSeconds);
    }
    Main::Sington()->Play2DSound(missionList.size() > 1 ? "policetalk2" : "policetalk1", 1, 1, kRadioDelay, 0);
}

void MissionCtrl::SpawnCriminals(TrafficTest& traffic) {
    // A criminal that cannot be spawned gets no card and no camera shot: the intro and the win
    // follow the criminals that are really on the road.
    const bool anyListed = !missionList.empty();
    // Survivors are collected in a second list, so the loop's index still matches the authored
    // order when a failure is logged.
    std::vector<MissionData> spawned;
    for (std::size_t i = 0; i < missionList.size(); ++i) {
        MissionData& criminal = missionList[i];
        // The car handle is stored in the entry before the entry is copied, so the copy kept for
        // the cards and the camera carries it.
        criminal.car = traffic.CreatCriminal(criminal.positionID, criminal.addcar);
        if (!criminal.car) {
            engine::Log::Error(engine::Format(
                "MissionCtrl: {0}: criminal {1} (\"{2}\", template \"{3}\") could not be spawned at point {4}; skipped",
                gameObject()->name(), i, criminal.pname, criminal.addcar, criminal.positionID));
            continue;
        }
        criminal.car->ReSetHp(criminal.hp);
        spawned.push_back(criminal);
    }
    missionList = std::move(spawned);
    // A mission that listed no criminals is not reported; only one that lost all of them is.
    if (anyListed && missionList.empty())
        engine::Log::Error("MissionCtrl: " + gameObject()->name() +
                           ": no criminal could be spawned; the level cannot start");
}

// Camera and card are handled independently, so a missing one does not hold back the other.
void MissionCtrl::ShowCard(const MissionData& criminal) {
    if (SmoothFollow* camera = Camera(); camera && criminal.car) camera->FollowWithLarge(criminal.car->transform());
    if (InGameUI* hud = Hud(); hud && hud->card) hud->card->Show(criminal.RetrunInfo(), criminal.photoname);
}

void MissionCtrl::Next() {
    if (index < static_cast<int>(missionList.size())) {
        ShowCard(missionList[static_cast<std::size_t>(index)]);
        index += 1;
        Invoke("Next", kCardSeconds);
        return;
    }
    StartPlay();
}

// Reached through Next only, either when the cards run out or when Skip jumps past them.
void MissionCtrl::StartPlay() {
    playStarted_ = true;
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (level) {
        level->FreshControlType();
        if (PoliceCar* police = level->policeCar.Get()) {
            police->damageFlag = true;
            if (SmoothFollow* camera = Camera()) camera->FollowWithSmall(police->transform());
        }
    }
    if (InGameUI* hud = Hud(); hud && hud->card) hud->card->Hide();
    // Discards whatever time was counted while the cards were showing.
    if (level) level->gametime = 0;
    ScaleHud({1, 1, 1});
}

void MissionCtrl::Skip() {
    if (playStarted_) return;
    // Without this the pending timer would still fire, run StartPlay again and reset the clock in
    // the middle of play.
    CancelInvoke("Next");
    // Moving index to the end makes the call below fall straight through to StartPlay.
    index = static_cast<int>(missionList.size());
    Next();
}

// The card index and playStarted_ are left out because they are progress, not level data.
void MissionCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("bestTime", bestTime);
    v.Field("bestAccidant", bestAccidant);
    v.Field("bestHp", bestHp);
    v.Field("smallway", smallway);
    v.Field("policeCarPositionIndex", policeCarPositionIndex);
    v.Field("money", money);
    v.Field("maxCar", maxCar);
    v.Field("chance", chance);
    v.Records("missionList", missionList);
}
