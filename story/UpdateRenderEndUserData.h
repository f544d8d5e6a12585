#pragma once
// The obituary's figures: first what the device knows, then the server's obituary of the account
// over them when it answers.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

class LocalizeStringEvent;
class RegVizitInEndGame;
struct ResponseUserObituary;
namespace lp {
class Text;
}

class UpdateRenderEndUserData : public lp::Component {
 public:
    static constexpr int _defaultTopSurvivalRecord = 10;

    lp::Ref<LocalizeStringEvent> _titleText;
    // Arguments: hours, minutes.
    lp::Ref<LocalizeStringEvent> _timeGameUser;
    lp::Ref<lp::Text> _legacyUser;
    lp::Ref<lp::Text> _maxAssetsUser;
    // Argument: the count.
    lp::Ref<LocalizeStringEvent> _userEducationCount;
    lp::Ref<LocalizeStringEvent> _userFavoriteProfession;
    lp::Ref<lp::Text> _userIQPoint;
    // Argument: the share of other players.
    lp::Ref<LocalizeStringEvent> _userTopRecordSurvival;
    lp::Ref<RegVizitInEndGame> _regVizitEndGame;

    void Start() override;
    void GetLocalData();
    lp::Routine GetServerData();

    static void LocTimeValueInGamePlay(int currentValue, LocalizeStringEvent* text);
    void LocUserEducation(int userEducation);
    void LocFavoriteProfession();
    static void UserTopRecordSurvival(float value, LocalizeStringEvent* text);

 private:
    void ShowTitle();
    void ShowText(LocalizeStringEvent* target, const std::string& text);
    void ShowNo(LocalizeStringEvent* target);
    void ApplyServer(const ResponseUserObituary& answer);
};
