// The home screen's random events: once a second of play, an employed player past the first
// steps counts down a random wait of 30 to 180 s; then the server is asked for an event (one
// request at a time) and an offer opens the popup. While the IQ test's background is shown the
// request waits, and so it does while another modal (a confirmation, the help)
// is on screen: the event's popup is a modal and never opens over one.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class GameObject;
}
class ViewActiveEvents;

class RandomEventsGenerator : public lp::Component {
 public:
    static constexpr int UPDATE_VALUE = 1;
    // The IQ sheet's background (shown while its sheet is up), looked up by this object name
    // when the home scene starts.
    static constexpr const char* IQ_BACKGROUND_NAME = "IQBg";

    lp::Ref<ViewActiveEvents> _view;
    lp::Ref<lp::GameObject> _iqBg;
    // Where the IQ background is looked for (inactive objects included), and the stand-in used
    // when it is not there.
    lp::Ref<lp::GameObject> _iqSearchRoot;
    lp::Ref<lp::GameObject> _ownBg;

    int _rechargeTime = 0;
    bool _isFirstEvents = true;

    void Start() override;
    void OnDestroy() override { _isRunning = false; }

    // One check of the loop.
    void CheckStartGenerate();
    // A new wait in seconds, 30 to 180.
    static double GenerateEventsTime();
    void StartTimeNewEvents();
    bool IsRequestRunning() const { return _isRequestRunning; }
    // A modal other than the event's own popup is open or fading out.
    bool IsOtherModalShown() const;

 private:
    lp::Routine Loop();
    lp::Routine AskServer();

    bool _isRunning = false;
    bool _isRequestRunning = false;
};
