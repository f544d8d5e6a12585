#pragma once
// The appearance catalogue of the appearance choice: the built-in copy at once, then the
// server's entries merged in by appearance_id when it answers.

#include <memory>
#include <string>

#include "core/OrderedDictionary.h"
#include "core/models/AppearancesModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

// The catalogue by appearance_id, in insertion order: an entry of a known id replaces the old one
// in its place.
using AppearancesDictionary = OrderedDictionary<int, AppearancesModel::Data>;

class LoadAppearancesData : public lp::Component {
 public:
    // The built-in copy, a bare JSON array under the assets folder.
    std::string _mockAppearances = "data/Appearances.json";
    // Shared with the carousel, which reads the same object.
    std::shared_ptr<AppearancesDictionary> AppearancesData = std::make_shared<AppearancesDictionary>();

    void Start() override;
    void GetMockAppearances();
    // Without blocking the scene; the answer may come after the carousel was built.
    void GetAppearances();

 private:
    static lp::Task<void> LoadFromServer(std::shared_ptr<AppearancesDictionary> data);
};
