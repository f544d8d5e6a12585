// The education screen's column of professions: built once the catalogue has rows, one item per
// profession in opening-level order; its locks follow the player's level.
#pragma once

#include <functional>
#include <string>

#include "core/models/ResponseEductionModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class EUISelectedProf;

class EPRenderProfessionBlock : public lp::Component {
 public:
    static inline const std::string PATH_PROJECT_PROFESSION_ICON = "HomeScene/VacanciesPanel/Professions/";
    // Makes an item named `name` under the column (the screen's item template).
    using ItemFactory = std::function<EUISelectedProf*(lp::GameObject* parent, const std::string& name)>;

    lp::Ref<lp::GameObject> _eductionContent;
    ItemFactory _professionTemplate;

    void Start() override;
    void FixedUpdate() override;
    void CreateSelectedBlock();
    EUISelectedProf* RenderProfession(const ResponseEductionModel::Data& row);
    void UpdateRenderBlock();
    void UpdateRenderEducation() { UpdateRenderBlock(); }
    bool IsBuilt() const { return _isProfessionData; }

 private:
    bool _isLoadEProgram = false;
    bool _isProfessionData = false;
    int _levelPlayer = 0;
};
