// The quests badge on the footer's quests button: the number of open quests the player can take
// now, kept in the store between starts.
#pragma once

#include <string>
#include <vector>

#include "core/models/QuestsAvailableToUser.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
class Text;
}  // namespace lp

class MarkerQuests : public lp::Component {
 public:
    static constexpr const char* PLAYER_QUEST_COUNT = "Player_Quest_Count";
    static constexpr const char* SAVE_COUNT_PLAYER_QUESTS = PLAYER_QUEST_COUNT;

    lp::Ref<lp::GameObject> MainMarkerObj;
    lp::Ref<lp::Text> _valueText;
    // The tag of the button the badge moves onto when it starts.
    std::string _buttonTag;

    void Start() override;

    // Counts the rows whose predecessor is none of the rows, stores and shows the count.
    void SaveNotCompCountQuests(const std::vector<QuestsAvailableToUser::Data>& rows);
    void UpdateCount(int count);
    static int GetNotCompCountQuests();
    static void ExitInAccount();
};
