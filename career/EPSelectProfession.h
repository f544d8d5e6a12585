// A profession item of the education screen: selecting it draws one card per program of its
// faculty in the card area.
#pragma once

#include <functional>
#include <string>

#include "core/models/ResponseEductionModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class CancelButtonEducation;
class EductionTemplate;
class EUISelectedProf;
class LocalizeStringEvent;

class EPSelectProfession : public lp::Component {
 public:
    static inline const std::string PATH_PROJECT_E_ICON = "HomeScene/EducationPanel/Faculty/";
    // The profession whose cards are shown.
    static inline std::string _nameOpenProfession;
    // Makes an empty card named `name` under the card area (the screen's card template).
    using CardFactory = std::function<EductionTemplate*(lp::GameObject* parent, const std::string& name)>;

    lp::Ref<lp::GameObject> _professionContent;
    lp::Ref<lp::GameObject> _companyContent;
    CardFactory _facultyTemplate;
    lp::Ref<EUISelectedProf> _euiSelectedProf;
    lp::Ref<LocalizeStringEvent> _nameSelectProfession;
    lp::Ref<CancelButtonEducation> _cancelButtonEducation;

    void Awake() override { _nameOpenProfession = ""; }
    void Start() override;
    void SelectProfession(bool isInvokeInScene);
    void CheckSelectedElement();
    void ClearOldSelectProfession();
    void SelectSortCreateElement();
    void RenderFaculty(const ResponseEductionModel::Data& row);
    std::string GetFacultyName(const ResponseEductionModel::Data& row) const;
    std::string GetSprite(double value) const;

 private:
    std::string _langPlayer;
};
