#pragma once
// A flip-book on a UI image: sprites shown one after another at a fixed interval, a number of
// extra runs, hidden or kept at the stop, a finish callback and per-frame listeners. It advances
// by real time while the game's time is frozen. Also the two real-time waits of the UI toolkit.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}

class UiAnimation : public engine::Component {
    ENGINE_COMPONENT(UiAnimation)
public:
    // Listeners are told apart by identity: keep the pointer to unregister it.
    using delegateMovieEvent = std::shared_ptr<const std::function<void()>>;
    static delegateMovieEvent MakeMovieEvent(std::function<void()> call);

    struct RealTimeWait {
        // Finishes on the first frame on which the real time since start-up has grown by 'time'.
        static engine::Routine WaitForRealSeconds(float time);
    };

    std::string movieName;
    std::vector<std::shared_ptr<engine::Sprite>> lSprites;
    float fSep = 0.083f;
    bool aotoPlay = true;
    int loop = 9999;
    int _loop = 0;
    bool doPlay = false;
    bool SetNativeSize = true;
    std::function<void()> finishAction;
    bool hideWhenStop = true;
    engine::Handle<engine::Image> shower;
    int curFrame = 0;
    float fDelta = 0;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;

    float process() const;
    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float showerWidth() const;
    float showerHeight() const;

    void StartPlay();
    void Play(int iFrame);
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    // Destroys the whole object (real time) once every frame has been shown.
    void PlayOnce(bool autoDestory);
    void PlayOnce() { PlayOnce(true); }
    void StopPlay();
    void Puase();
    void RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();
    // Sends 'functionName' to the components of this object after 'delay' real seconds.
    void InvokeRealTime(const std::string& functionName, float delay);

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetShowerActive(bool on);
    engine::Routine InvokeAfterRealTime(std::string functionName, float delay);
};
