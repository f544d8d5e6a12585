// The vacancies panel's column of professions: one tile per run of vacancies of one profession,
// the open professions first; built once the table has rows and again each time the panel shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/models/ResponseVacanciesDataModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class VPSelectProfession;

class VPRenderProfessionBlock : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _professionContent;
    // Makes a hidden tile named `name` under the parent.
    std::function<VPSelectProfession*(lp::GameObject* parent, const std::string& name)> _professionTemplate;

    void OnEnable() override;
    void FixedUpdate() override;

    // The vacancies whose tiles are drawn, in order (marks isEndEducation in the table).
    static std::vector<ResponseVacanciesDataModel::Data> ProfessionOrder();
    void RenderProfessions();

 private:
    bool _isTableSeen = false;
    bool _isRendered = false;
    bool _isFirstOpen = true;
};
