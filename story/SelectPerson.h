#pragma once
// The appearance carousel: one element per offered appearance (free 1), built from the template
// "PersonMan" once the catalogue holds entries; the appearance shown is stored on every move.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "story/LoadAppearancesData.h"

class SelectPerson : public lp::Component {
 public:
    static inline const std::string TEMPLATE_NAME = "PersonMan";
    static inline const std::string PHOTO_PATH = "ChoosingTheAppearanceScene/";
    static inline const std::string ICON_PATH = "HomeScene/VacanciesPanel/Professions/default/";

    lp::Ref<LoadAppearancesData> _classLoadAppearancesData;
    std::shared_ptr<AppearancesDictionary> AppearancesData;
    std::vector<lp::Ref<lp::GameObject>> _imagesPerson;
    int _index = 0;
    std::optional<int> _userAppearanceId;
    bool _isInit = false;
    lp::Ref<lp::GameObject> _rigthArrow;
    lp::Ref<lp::GameObject> _leftArrow;

    void Start() override;
    void FixedUpdate() override;
    void Init();
    void Next();
    void Previous();
    void SaveSelectedAppearance(int appearanceId, const std::string& imageName);
    void HideRigthArrow();
    void HideLeftArrow();

 private:
    // The catalogue entries of the elements, in carousel order.
    std::vector<int> _appearanceIds;
    void Show(int index, bool shown);
    void StoreShown();
};
