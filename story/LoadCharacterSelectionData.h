#pragma once
// The character catalogue of the character choice: the built-in copy at once, then the server's
// groups over it when it answers. Rows are grouped by runs of one character.

#include <string>
#include <vector>

#include "core/models/CharacterLifestylesModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadCharacterSelectionData : public lp::Component {
 public:
    using Row = CharacterLifestylesModel::Data;

    // The built-in copy, a bare JSON array under the assets folder.
    std::string _mockCharacterLifestylesData = "data/CharacterLifestyles.json";

    void Start() override;
    void GetMockDataCharacterLifestyles();
    // Without blocking the scene.
    void GetCharacterLifestyles();

    // Consecutive rows of one character form one group, in row order.
    static std::vector<std::vector<Row>> Group(const std::vector<Row>& rows);

 private:
    static lp::Task<void> LoadFromServer();
};
