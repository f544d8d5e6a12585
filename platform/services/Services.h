#pragma once
// The service locator: the programs and the test harness set each service once; game code reaches
// them through the getters. An unset service reads as its harmless default (in-memory store and
// files, no network, system clock, null audio, scripted SDKs that do nothing on their own).

#include <memory>

namespace lp {

class IPrefsStore;
class IFiles;
class IHttpTransport;
class IClock;
class IRandom;
class IDevice;
class IAudio;
class LocalizationService;
class IAdvertSdk;
class IPushSdk;

class Services {
 public:
    static IPrefsStore& Prefs();
    static IFiles& Files();
    static IHttpTransport& Http();
    static IClock& Clock();
    static IRandom& Random();
    static IDevice& Device();
    static IAudio& Audio();
    static LocalizationService& Localization();
    static IAdvertSdk& Adverts();
    static IPushSdk& Push();

    static void SetPrefs(std::shared_ptr<IPrefsStore> prefs);
    static void SetFiles(std::shared_ptr<IFiles> files);
    static void SetHttp(std::shared_ptr<IHttpTransport> http);
    static void SetClock(std::shared_ptr<IClock> clock);
    static void SetRandom(std::shared_ptr<IRandom> random);
    static void SetDevice(std::shared_ptr<IDevice> device);
    static void SetAudio(std::shared_ptr<IAudio> audio);
    static void SetLocalization(std::shared_ptr<LocalizationService> localization);
    static void SetAdverts(std::shared_ptr<IAdvertSdk> adverts);
    static void SetPush(std::shared_ptr<IPushSdk> push);

    // Drops every service set (tests call it between cases).
    static void Reset();
};

}  // namespace lp
