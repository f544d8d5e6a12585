#pragma once
// The offline re-search: while the game runs without a server (base URL ""), searches the
// servers again every 5 seconds. A match makes the running game online; servers of another
// version only open the update scene. It survives scene changes (the first copy is kept), so the
// search goes on wherever the player is.

#include "core/ApiVersionSearch.h"

class LoadServerInNotFindMainScene : public ApiVersionSearch {
 public:
    static constexpr double kRetrySeconds = 5.0;

    void Awake() override;
    void Start() override;

 private:
    lp::Routine UpdateRequestToServer();
};
