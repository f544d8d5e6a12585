#include "core/FeatureLinks.h"

namespace {

FeatureLinks MakeDefaults() {
    FeatureLinks links;
    links.Viziting = [](const std::string&, bool) {};
    links.Localization = [] {};
    links.GetNoGettingDataUser = [] {};
    links.InitGameSettings = [] {};
    links.StartInternetMonitoring = [](lp::GameObject&, const std::string&) {};
    links.SetClientsideData = [](const std::string&, const std::string&, bool) {};
    links.PlayMusic = [](const std::string&) {};
    links.OpenSnackbar = [](lp::GameObject&, const std::string&, const std::string&,
                            const std::string&) {};
    return links;
}

}  // namespace

FeatureLinks& FeatureLinks::Get() {
    static FeatureLinks links = MakeDefaults();
    return links;
}
