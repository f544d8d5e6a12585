#pragma once
// The player's own profile sheet: nickname, portrait with flag and level star, experience bar,
// money, play time and last visit, the lifestyle in force in each of the six categories with its
// per-minute effects and their totals, and the best achievement of each achievement category.
// Every opening draws it at once from the device's data, then again from the server's
// "getUserProfile" for the stored nickname.
//
// The sheet is built by the self-development feature (it owns the category buttons and the hint
// circles); the achievements and the quest guidance come from the goals feature through Links.
// Any other PPPlayerEvents (the header's portrait, the rating's own rows) is an opener only: it
// opens the home scene's sheet.

#include <functional>
#include <string>
#include <vector>

#include "core/IFooterActivityBlock.h"
#include "core/SliderPanel.h"
#include "core/models/ResponseLifestylesModel.h"
#include "core/models/UserProfileModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PPPlayerEvents : public lp::Component {
 public:
    // What the sheet reaches of the goals feature; empty entries give no achievements and no
    // guidance. Tests may replace an entry and must put the old one back.
    struct Links {
        // The catalogue rows of the achievements the player holds, in the held table's order;
        // raises when a held achievement has no catalogue row.
        std::function<std::vector<AchievementsModel::Data>()> HeldAchievements;
        // Puts the quest guidance on a built home sheet: the category arrows over the lifestyle
        // block and the rename guidance with the arrow at the nickname.
        std::function<void(PPPlayerEvents& sheet, lp::GameObject* lifestyleBlock,
                           lp::GameObject* nicknameArrow)>
            AddGuidance;
        // Points at a lifestyle category's button on the home sheet (after it is opened).
        std::function<void(int categoryId)> FindCategory;

        static Links& Get();
    };

    static constexpr const char* kVisit = "scene_profile";
    static inline const std::string kMoneyTag = "<size=30><sprite=0></size> ";
    static inline const std::string kProfessions = "HomeScene/VacanciesPanel/Professions/";
    static inline const std::string kNotIcon = "HomeScene/VacanciesPanel/Professions/default/not_icon";
    static inline const std::string kLifestyleIcons = "HomeScene/ProfilePanel/LifestyleIcons/";

    lp::Ref<lp::GameObject> _homePanels;
    lp::Ref<lp::GameObject> _profilePlayerPanel;
    lp::Ref<SliderPanel> _profilePlayerPanelSwiperWrapper;
    // One child per category block name, each with "BlockImage".
    lp::Ref<lp::GameObject> _profilePlayerPanelLifestyleBlock;
    // One child per category block name, each with "TitleText" and "DataBlock/{Life,Time,Money}/CountText".
    lp::Ref<lp::GameObject> _profilePlayerPanelInfoBlocks;
    // "Life", "Time", "Money", each with "CountText".
    lp::Ref<lp::GameObject> _profilePlayerPanelTotalDataBlock;
    lp::Ref<lp::GameObject> _profilePlayerPanelTabContent1ContentCellTemplate;
    lp::Ref<lp::GameObject> _profilePlayerPanelTabsContent2;
    // Holds "ScrollBlock" (the cells) and "NoDataText".
    lp::Ref<lp::GameObject> _profilePlayerPanelTabsContent2AllElements;
    // "PlayerIcon", "Flag" and "Star/Value".
    lp::Ref<lp::GameObject> _avatarBlock;
    lp::Ref<lp::Text> _namePlayer;
    lp::Ref<lp::Image> _profilePlayerPanelExLineBar;
    lp::Ref<lp::Text> _profilePlayerPanelPBValue;
    lp::Ref<lp::Text> _profilePlayerPanelTotalWealth;
    lp::Ref<lp::Text> _profilePlayerPanelTotalMomey;
    lp::Ref<lp::Text> _profilePlayerPanelGameMinutes;
    lp::Ref<lp::Text> _profilePlayerPanelLastVisit;
    // The skill panel told the totals (OpenSkillPanel::UpdateCurrentActivePlayer) and the hint
    // circles' recompute (ControllerHelpRedCircle::OpenProfileCategory); either may be unset.
    std::function<void()> _openSkillPanel;
    std::function<void()> _controllerHelpRedCircle;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    // The tutorial's copy: drawn from the device only, no visit reports.
    bool _isLearn = false;
    std::vector<lp::Ref<lp::GameObject>> _createAllAchievemetns;

    // The home scene's sheet; none while the open scene has none.
    static PPPlayerEvents* Instance() { return _instance.get(); }
    // Makes a built sheet the scene's (the tutorial's copy is never registered).
    static void Register(PPPlayerEvents* sheet) { _instance = sheet; }

    void OpenProfilePlayerPanel();
    // Redraws the home sheet from the device's data (after a lifestyle or master-class change).
    static void UpdateProfileInLocalData();
    // This sheet's offline drawing.
    void RenderLocalProfile();
    lp::Task<void> GetLivestylesData(std::string nickName);
    void RenderProfileData(const UserProfileModel::Profile& personData, const UserProfileModel& responseData);
    void AchievementsPlayer(const UserProfileModel& responseData);
    void RestartDefaultValuesPlayerProfile();
    // The offline record: the stored name, level, looks, job, money, the active lifestyles and
    // the held achievements; raises when a held achievement has no catalogue row.
    static UserProfileModel BuildLocalProfile();
    static const ResponseLifestylesModel::Data* GetLifestyleData(int lifestyleId);
    static std::string GetNameCategory(int idCategory);
    // The best row of each achievement category (the first of the highest stage above 0), highest
    // stage first, ties in order of first appearance.
    static std::vector<const AchievementsModel::Data*> BestAchievements(
        const std::vector<AchievementsModel::Data>& rows);

    // The lifestyles' effects summed as the profile shows them: each lifestyle's own with its
    // finished master classes and its property's.
    struct LifestyleTotals {
        float life = 0.0f;
        float time = 0.0f;
        int money = 0;
    };
    static LifestyleTotals SumLifestyles(const std::vector<UserProfileModel::Lifestyle>& lifestyles);
    // The player's active lifestyles as the device holds them (the offline record's).
    static std::vector<UserProfileModel::Lifestyle> ActiveLifestyles();
    static LifestyleTotals ActiveLifestyleTotals() { return SumLifestyles(ActiveLifestyles()); }

    float TotalLifeValue() const { return _totalLifeValue; }
    float TotalTimeValue() const { return _totalTimeValue; }
    int TotalMoneyValue() const { return _totalMoneyValue; }
    bool IsWired() const { return static_cast<bool>(_profilePlayerPanel); }

 private:
    static inline lp::Ref<PPPlayerEvents> _instance;
    void RenderLifestyles(const std::vector<UserProfileModel::Lifestyle>& lifestyles);

    float _totalLifeValue = 0.0f;
    float _totalTimeValue = 0.0f;
    int _totalMoneyValue = 0;
};
