#pragma once
// A scripted player for the chase level: gas held, left or right towards the nearest living
// criminal, backing out when stuck, and the item buttons pressed when they can help. It holds the
// keys a player would (the keyboard scheme) and presses the item buttons through the level
// controller, as their clicks do. Shared by the chase tests and the chase benchmark.
// Header-only: the test program compiles only *_test.cpp files under this folder.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/cars/police_car.h"
#include "game/criminals/criminal_car.h"
#include "game/level/game_run_ctrl.h"
#include "game/level/mission_ctrl.h"

namespace game_testing {

class ChaseDriver {
public:
    static std::vector<CriminalCar*> Criminals() {
        std::vector<CriminalCar*> out;
        GameRunCtrl* run = GameRunCtrl::GetSingle();
        if (run && run->mission)
            for (const MissionData& m : run->mission->missionList)
                if (m.car) out.push_back(m.car.Get());
        return out;
    }

    static CriminalCar* NearestLivingCriminal(engine::Vector3 from) {
        CriminalCar* best = nullptr;
        float bestDistance = 1e9f;
        for (CriminalCar* c : Criminals()) {
            if (c->isdead) continue;
            float d = engine::Vector3::Distance(c->transform()->position(), from);
            if (d < bestDistance) bestDistance = d, best = c;
        }
        return best;
    }

    // What the player does this frame.
    struct Controls {
        bool gas = false, brake = false, left = false, right = false;
        bool boost = false, oil = false, emp = false;
    };

    // Decides this frame's controls; dt is the frame time.
    Controls Decide(float dt) {
        using engine::Vector3;
        Controls c;
        GameRunCtrl* run = GameRunCtrl::GetSingle();
        PoliceCar* police = run ? run->policeCar.Get() : nullptr;
        if (!police) return c;
        engine::Transform* car = police->transform();
        CriminalCar* target = NearestLivingCriminal(car->position());
        Vector3 to = target ? target->transform()->position() - car->position() : car->forward();
        to.y = 0;
        Vector3 forward = car->forward();
        forward.y = 0;
        float angle = Vector3::Angle(forward, to) * (Vector3::Cross(forward, to).y < 0 ? -1.0f : 1.0f);
        float speed = police->rigid() ? police->rigid()->velocity().Magnitude() : 0;

        stuckSeconds_ = speed < 1.5f ? stuckSeconds_ + dt : 0;
        if (stuckSeconds_ > 2) backingSeconds_ = 1.5f;
        bool backing = backingSeconds_ > 0;
        if (backing) backingSeconds_ -= dt;

        c.right = angle > 6;
        c.left = angle < -6;
        if (backing) std::swap(c.right, c.left);
        c.gas = !backing;
        c.brake = backing;
        if (!target) return c;
        float distance = to.Magnitude();
        c.emp = distance < 20;
        c.oil = distance < 30 && std::fabs(angle) < 20;
        c.boost = distance > 40 && std::fabs(angle) < 10;
        return c;
    }

    // Holds the keys and presses the item buttons through the level controller at once.
    void DriveOneFrame(float dt) {
        using engine::KeyCode;
        Controls c = Decide(dt);
        engine::Input::SetKey(KeyCode::UpArrow, c.gas);
        engine::Input::SetKey(KeyCode::DownArrow, c.brake);
        engine::Input::SetKey(KeyCode::RightArrow, c.right);
        engine::Input::SetKey(KeyCode::LeftArrow, c.left);
        GameRunCtrl* run = GameRunCtrl::GetSingle();
        if (!run) return;
        if (c.emp) run->OnEmp();
        if (c.oil) run->OnOil();
        if (c.boost) run->OnBoost();
    }

private:
    float stuckSeconds_ = 0;
    float backingSeconds_ = 0;
};

}  // namespace game_testing
