// Another player's public profile, opened from his rating entry: portrait, flag, level with the
// experience bar, money, play time, last visit, his lifestyles per category with their totals,
// and his best achievement per category. The own entry opens the own profile instead.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/models/UserProfileModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

namespace lp {
class GameObject;
class Image;
class Text;
}  // namespace lp
class SliderPanel;
class PPPlayerEvents;

// The guest profile sheet and what the last profile put in it.
class RatingGuestProfile : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _panel;
    lp::Ref<SliderPanel> _sheet;
    lp::Ref<lp::Image> _personImage;
    lp::Ref<lp::GameObject> _avatarBlock;  // children "PlayerIcon", "Flag", "Star/Value"
    lp::Ref<lp::Text> _nameText;
    lp::Ref<lp::Image> _expBar;
    lp::Ref<lp::Text> _expValue;
    lp::Ref<lp::Text> _totalWealth;
    lp::Ref<lp::Text> _totalMoney;
    lp::Ref<lp::Text> _playTime;
    lp::Ref<lp::Text> _lastVisit;
    lp::Ref<lp::GameObject> _lifestyleBlock;   // one child per category name, each with "BlockImage"
    lp::Ref<lp::GameObject> _infoBlock;        // one child per category: "TitleText", "DataBlock/..."
    lp::Ref<lp::GameObject> _totalBlock;       // "Life", "Time", "Money", each with "CountText"
    lp::Ref<lp::GameObject> _achievementsTab;  // "ScrollBlock" and "NoDataText"
    lp::Ref<lp::GameObject> _achievementsContent;
    lp::Ref<lp::GameObject> _achievementTemplate;

    bool _isOpenRating = false;
    // A profile request runs; further taps wait for it.
    bool _isLoading = false;
    float _totalHealth = 0.0f;
    float _totalFreeTime = 0.0f;
    int _totalMoneyLifestyles = 0;

    // Asks the server for the profile and fills the sheet on status 1 (the open flag is then set).
    // A transport failure raises.
    lp::Task<UserProfileModel> GetLivestylesData(const std::string& nickname);
    // Fills the sheet from a profile answer.
    void Fill(const UserProfileModel::Data& data);
    void Open();
    void Close();

    const std::vector<lp::Ref<lp::GameObject>>& AchievementCells() const { return _cells; }

 private:
    void FillLifestyles(const std::vector<UserProfileModel::Lifestyle>& lifestyles);
    void FillAchievements(const std::vector<AchievementsModel::Data>& achievements);
    void ClearCategories();

    std::vector<lp::Ref<lp::GameObject>> _cells;
};

// Tidies the guest profile once its sheet has closed: hides the panel and removes the achievement
// cells, all but the template.
class PGPEvents : public lp::Component {
 public:
    lp::Ref<SliderPanel> _profileGuestPanelSwiperWrapper;
    lp::Ref<lp::GameObject> _profileGuestPanel;
    lp::Ref<lp::GameObject> _profileGuestPanelAchievementContent;
    std::string _cellTemplateName = "CellTemplate";

    void FixedUpdate() override;
};

// An entry's button: opens the profile of the entry's player.
class RPButtonsEvent : public lp::Component {
 public:
    lp::Ref<RatingGuestProfile> _guest;
    lp::Ref<PPPlayerEvents> _ownProfile;
    // The entry's nickname (the entry object's name when empty).
    std::string _nickname;

    void OpenProfileGuestPanel();
    static std::string GetNameCategory(int categoryId);

 private:
    lp::Routine OpenGuest(std::string nickname);
};

// The experience the profile's next level needs: the level under the key of the table's size,
// replaced by the row of the next level when the table has one; 0 without rows.
int RatingNeededExperience(int characterLevel);
// The bar's fill for that experience: 0 when nothing is needed.
float RatingExperienceFill(int totalExperience, int needed);
