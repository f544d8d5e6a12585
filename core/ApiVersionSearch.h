#pragma once
// The server search shared by the boot scene's LoadingScene and the offline re-search of
// LoadServerInNotFindMainScene: ask each base URL in order for its API version, one after the
// other, keep the first that equals the client's, then decide between starting the game and the
// update scene.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class ApiVersionSearch : public lp::Component {
 public:
    static constexpr int _LENGTH_FOUR_DIGIT_VERSION1 = 7;
    static constexpr int _LENGTH_FOUR_DIGIT_VERSION2 = 8;

    // The addresses tried, in order.
    static std::vector<std::string> ServerUrl();

    // Clears the no-server mark and starts a new search from the first address.
    void GetApiVersion();
    void OpenSceneUpdateVersion();

    void FixedUpdate() override;

    const std::string& currentApiVersion() const { return _currentApiVersion; }
    const std::string& backupUrl() const { return _backupUrl; }

 protected:
    // What a decision to start the game does beyond its log line.
    virtual void OnOpenGame() {}
    void StartSearch();

    std::string _currentApiVersion;
    bool _isApiMatches = false;
    bool _isEndLoadingToServer = false;
    bool _isFirstPassage = false;
    bool _isNoConnectedServer = false;
    bool _isPositiveResponseFromServer = false;
    std::string _backupUrl;

 private:
    lp::Routine Search();
    // When a search found a match, or on the tick after a pass without one: the update scene
    // when servers answered but none with the client's version, else the game starts.
    void Decide();
    lp::RoutineHandle _search;
};
