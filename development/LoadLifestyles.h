// Loads the lifestyle catalogue when its scene starts: the server's rows, else the built-in copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/ResponseLifestylesModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadLifestyles : public lp::Component {
 public:
    static inline const std::string kBuiltIn = "data/Lifestyles.json";
    // The built-in copy: a bare JSON array of lifestyle rows.
    std::string _mockAllLifestylesData = kBuiltIn;

    void Start() override;

    lp::Task<void> Load() const;
    // Fills the catalogue from an answer: status 1 with rows whose ids are unique, else the
    // built-in copy. Returns whether the server's rows were used.
    bool Apply(const std::optional<ResponseLifestylesModel>& answer) const;

 private:
    static bool Fill(const std::vector<ResponseLifestylesModel::Data>& rows);
};
