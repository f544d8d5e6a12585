#pragma once
// A small world for the quest tests: the kit world (engine, memory store, scripted transport), a
// player with a uid and a small quest catalogue; the kit world starts the tables as a fresh
// process has them.

#include <string>
#include <vector>

#include "core/Global.h"
#include "core/HomePanelRegistry.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/UiKit.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "goals/OpenQuests.h"
#include "goals/QuestsDirectory.h"
#include "goals/QuestsPanelBuilder.h"
#include "platform/services/Culture.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace quests_test {

inline QuestsModel::Data Quest(int id, const std::string& kind, int object, const std::string& acronym = "",
                               const std::string& icon = "") {
    QuestsModel::Data quest;
    quest.quest_id = id;
    quest.quest_type_acronym = kind;
    quest.object_id = object;
    quest.quest_acronym = acronym.empty() ? "quest_" + std::to_string(id) : acronym;
    quest.quest_name_en = "Quest " + std::to_string(id);
    quest.quest_icon_name = icon;
    return quest;
}

// An available-quest row; pending rows are completed with the reward unclaimed.
inline QuestsAvailableToUser::Data Row(int id, const std::string& kind, int object, int parameter = 0,
                                       int next = 0, bool pending = false, const std::string& acronym = "",
                                       const std::string& icon = "") {
    QuestsAvailableToUser::Data row;
    row.quest_id = id;
    row.quest_type_acronym = kind;
    row.object_id = object;
    row.quest_parameter = parameter;
    row.next_to_quest_id = next;
    row.reward_is_received = pending ? "0" : "";
    row.quest_acronym = acronym.empty() ? "quest_" + std::to_string(id) : acronym;
    row.quest_icon_name = icon;
    row.quest_name_en = "Quest " + std::to_string(id);
    return row;
}

inline std::string Answer(const std::vector<QuestsAvailableToUser::Data>& rows) {
    QuestsAvailableToUser answer;
    answer.status = 1;
    answer.data = rows;
    return lp::RecordToText(answer);
}

inline void SetCatalogue(const std::vector<QuestsModel::Data>& quests) {
    auto& table = QuestsDirectory::Instance().QuestsData;
    table.Clear();
    for (const auto& quest : quests) table.Set(quest.quest_id, quest);
}

class World {
 public:
    World() {
        PlayerPrefsSafe::SetString(Global::PLAYER_UID, "uid-1");
        lp::Culture::SetCurrent(lp::Culture::EnUS());
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        CheckingEndTargetsPlayer::Instance().LoadingSaveDic();
        kit.http->ClearSent();
        kit.http->sent.clear();
    }

    // The quest ids of the "setUserQuest" reports sent so far.
    std::vector<int> Reported() const {
        std::vector<int> ids;
        for (const auto& sent : kit.http->Of("setUserQuest"))
            ids.push_back(std::stoi(sent.form.Get("quest_id")));
        return ids;
    }

    // The quests panel on a shell of its own, built as the home scene builds it (no footer).
    OpenQuests* MakePanel() {
        lp::GameObject* canvas = uikit::Canvas("QuestsCanvas", uikit::kBackground, true);
        shell = MakeHomePanelShell(canvas, "QuestsPanel");
        HomePanelContext context;
        context.shell = shell;
        BuildQuestsPanel(context);
        auto* panel = shell.panel->GetComponent<OpenQuests>();
        lp::GameObject* badge = lp::GameObject::Create("MarkerQuests", canvas);
        panel->_markerQuests = badge->AddComponent<MarkerQuests>();
        return panel;
    }

    kit::KitWorld kit;
    HomePanelShell shell;
};

inline const std::string kOk = R"({"status":1})";

}  // namespace quests_test
