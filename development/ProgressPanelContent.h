// The blocks of the self-development progress popup, rebuilt once a second while it is shown:
// master class, education and skill, each running, available or closed, with the actions that
// lead to their screens and the diamond speed-up.
#pragma once

#include <optional>

#include "core/IFooterActivityBlock.h"
#include "development/LogicProgressPanel.h"
#include "development/OncePerSecond.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class ProgressPanel;
class ProgressUIModel;

class ProgressPanelContent : public lp::Component {
 public:
    static constexpr float _whiteSortblock = 806;
    static constexpr float _heightSortblock = 550;

    lp::Ref<ProgressPanel> _progressPanel;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    lp::Ref<ProgressUIModel> _educationBlock, _skillBlock, _mClassBlock;
    lp::Ref<lp::RectTransform> _sortBlock;

    void OnEnable() override;
    void FixedUpdate() override;
    void Rebuild();

    // The block actions, also bound by the tests.
    void GoToSkill(int lifestyleId, int categoryId);
    void SpeedUpSkill(int lifestyleId, int price);

 private:
    // False when the block has nothing to show.
    bool ShowEducation(const ProgressBlockState& state);
    bool ShowSkill(const ProgressBlockState& state);
    void ShowMasterClass(const ProgressBlockState& state);
    void Close();

    OncePerSecond _second;
    // The box's own size, taken before any block hid.
    std::optional<lp::Vector2> _fullSize;
};
