#include "core/ApiVersionSearch.h"

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/ServerAddresses.h"
#include "core/models/ApiVersionModel.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

std::vector<std::string> ApiVersionSearch::ServerUrl() { return ServerAddresses::All(); }

void ApiVersionSearch::GetApiVersion() {
    _isNoConnectedServer = false;
    StartSearch();
}

void ApiVersionSearch::StartSearch() {
    // One search at a time: a new one replaces a pass still running.
    StopRoutine(_search);
    _search = StartRoutine(Search());
}

lp::Routine ApiVersionSearch::Search() {
    const std::vector<std::string> urls = ServerUrl();
    for (const std::string& url : urls) {
        lp::Log::Info("attempt to connect to the server to url: " + url);
        HttpClient::SetServerPath(url);
        const auto answer = co_await HttpClient().GetApiVersionAsync();
        // Only a version the server names sends the player to the update scene; an answer
        // without one (no data, a null, an object where the text belongs, a blank text) is a
        // failed attempt like a missing answer.
        if (!answer ||
            (answer->status == 1 && (!answer->data || lp::Trim(answer->data->api_version).empty()))) {
            lp::Log::Error("getAPIVersion gave no usable answer from " + url);
            lp::Log::Info("ApiVersion current:" + _currentApiVersion);
            continue;
        }
        if (answer->status != 1) continue;
        const std::string& serverVersion = answer->data->api_version;
        const std::string versions =
            "ApiVersion current:" + _currentApiVersion + " ApiVersion Server:" + serverVersion;
        if (serverVersion == _currentApiVersion) {
            lp::Log::Info("TRUE CONNECT " + versions);
            HttpClient::SetServerPath(url);
            _isNoConnectedServer = false;
            _isApiMatches = true;
            _isEndLoadingToServer = true;
            Decide();
            co_return;
        }
        if (_backupUrl.empty()) _backupUrl = url;
        _isNoConnectedServer = true;
        _isPositiveResponseFromServer = true;
        lp::Log::Info(versions);
    }
    lp::Log::Error("There is no connection to all servers!");
    _isNoConnectedServer = true;
    _isEndLoadingToServer = true;
    HttpClient::SetServerPath("");
}

void ApiVersionSearch::FixedUpdate() {
    if (!_isEndLoadingToServer) return;
    const auto length = _currentApiVersion.size();
    if (!_isFirstPassage && !_isApiMatches &&
        (length == _LENGTH_FOUR_DIGIT_VERSION1 || length == _LENGTH_FOUR_DIGIT_VERSION2)) {
        // A four-part client version (1.4.6.1) also accepts servers of its first three parts.
        _currentApiVersion = _currentApiVersion.substr(0, 5);
        _isFirstPassage = true;
        _isEndLoadingToServer = false;
        _isNoConnectedServer = false;
        StartSearch();
        return;
    }
    Decide();
}

void ApiVersionSearch::Decide() {
    if (_isNoConnectedServer && _isPositiveResponseFromServer) {
        HttpClient::SetServerPath(_backupUrl);
        OpenSceneUpdateVersion();
    } else {
        lp::Log::Error("OpenGame: " + HttpClient::ServerPath() + " currentApiVersion: " + _currentApiVersion);
        OnOpenGame();
    }
    _isEndLoadingToServer = false;
}

void ApiVersionSearch::OpenSceneUpdateVersion() { lp::SceneManager::LoadScene(Global::UPDATE_GAME_SCENE); }
