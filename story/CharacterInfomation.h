#pragma once
// The character carousel of the character choice: per category block the lifestyle's name,
// picture and per-minute effects, the totals, the detail sheet, and the stored choice, which
// follows every move. Redrawn when the language changes (checked every 0.3 s).

#include <map>
#include <string>
#include <vector>

#include "core/models/CharacterLifestylesModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LocalizeStringEvent;
namespace lp {
class Text;
}

class CharacterInfomation : public lp::Component {
 public:
    using Row = CharacterLifestylesModel::Data;
    static inline const std::string LOC_TABLE = "LocalizationCharacterSelectionScene";
    static inline const std::string PICTURE_PATH = "CharacterSelectionScene/";
    static constexpr float kPollSeconds = 0.3f;

    // The catalogue of LifeStylesDictionary, taken when the scene opens.
    const std::map<int, std::vector<Row>>* CharacterLifestylesData = nullptr;
    int _selectedCharacterIdx = 0;
    float _totalLifeValue = 0;
    float _totalTimeValue = 0;
    int _totalMoneyValue = 0;
    lp::Ref<lp::Text> _totalLifeCountText;
    lp::Ref<lp::Text> _totalTimeCountText;
    lp::Ref<lp::Text> _totalMoneyCountText;
    lp::Ref<LocalizeStringEvent> _characterTitle;
    lp::Ref<LocalizeStringEvent> _characterTitleInPanel;
    // The detail sheet's content, with one section per category and "Total".
    lp::Ref<lp::GameObject> _infoDataInPanel;
    lp::Ref<lp::GameObject> _rigthArrow;
    lp::Ref<lp::GameObject> _leftArrow;
    lp::Ref<lp::GameObject> _rigthArrowInDetailPanel;
    lp::Ref<lp::GameObject> _leftArrowInDetailPanel;
    bool _isSecondInit = false;
    std::string locAcr;
    double _timeCalc = 0;
    double _currentTime = 0;  // play time of this scene: a float stops counting ticks after days

    void Start() override;
    void FixedUpdate() override;

    void Init();
    void CalculateValue(const std::vector<Row>& rows);
    void SetCharacterId(int characterId);
    int GetSelectedCharacterIdx() const;
    static std::string GetTextTitle(const Row& row);
    void NextCharacter();
    void PrevCharacter();
    void HideRigthArrow();
    void HideLeftArrow();
    void OpenInfoBlock(const std::string& activeNameBlock);

    // The block of a category: its acronym title-cased word by word, "Lifestyle_Category_" removed.
    static std::string BlockName(const std::string& categoryAcronym);
    // A number as the current culture writes it by default.
    static std::string NumberText(float value);

 private:
    int LastGroup() const;
    const std::vector<Row>* Group(int index) const;
    void ShowArrows(lp::Ref<lp::GameObject>& card, lp::Ref<lp::GameObject>& sheet, bool shown);
};
