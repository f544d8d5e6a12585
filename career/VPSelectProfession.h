// One profession tile of the vacancies panel (named by the profession_acronym): selecting it
// lists the profession's companies, one row "Vacancy_{id}" each.
#pragma once

#include <functional>
#include <string>

#include "core/models/ResponseVacanciesDataModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class VPSelectProfession : public lp::Component {
 public:
    static inline const std::string VACANCY_PREFIX = "Vacancy_";

    lp::Ref<lp::GameObject> _professionContent;
    lp::Ref<lp::GameObject> _companyContent;
    // Makes a hidden company row named `name` under the parent.
    std::function<lp::GameObject*(lp::GameObject* parent, const std::string& name)> _companyTemplate;
    // The tutorial's copy: two rows only, the first locked and see-through.
    bool _isLearn = false;

    // The tile of the stored "ProfessionName" (the profession last chosen, or the job's) selects
    // itself.
    void Start() override;
    void SelectProfession();
    // Draws one company row.
    lp::GameObject* RenderVacancy(const ResponseVacanciesDataModel::Data& vacancy, bool isLock);

 private:
    void ClearSelect();
    std::string _language;
};
