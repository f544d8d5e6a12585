#pragma once
// Loads the feature-access table when its scene opens: the server's rows, else the cache file,
// else the built-in copy (which then becomes the cache file). Nobody waits for it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadButtonsStatuses : public lp::Component {
 public:
    // The built-in copy: an Items wrapper of rows (a path under the assets folder).
    std::string _mockButtonsStatuses;
    std::string _pathNewMData = "/MockButtonsStatuses.dat";

    void Start() override;
    // Fills the table from the cache file or the built-in copy; a file without rows leaves the
    // table as it was.
    void GetMockButtonsStatuses();

 private:
    lp::Task<void> Load();
};
