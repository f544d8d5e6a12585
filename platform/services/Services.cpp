/*
 * Keeps one shared pointer per service in a single registry and hands out references to what they
 * hold. Each getter goes through GetOr, which fills an empty slot with a default on first use; the
 * setters replace a slot and Reset empties them all. A reference from a getter does not keep its
 * service alive, so it must not be used after the slot changes unless something else owns the
 * object.
 */
#include "platform/services/Services.h"

#include "platform/services/IClock.h"
#include "platform/services/IRandom.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/NullAudio.h"
#include "platform/services/OfflineTransport.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/services/ScriptedPushSdk.h"
#include "platform/services/TestDevice.h"

namespace lp {
namespace {

// An empty slot means "not set"; the getters fill it on demand.
struct Registry {
    std::shared_ptr<IPrefsStore> prefs;
    std::shared_ptr<IFiles> files;
    std::shared_ptr<IHttpTransport> http;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IRandom> random;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IAudio> audio;
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<IAdvertSdk> adverts;
    std::shared_ptr<IPushSdk> push;
};

// Built on first call, so the slots are ready even for code that runs during static
// initialisation.
Registry& Slots() {
    static Registry registry;
    return registry;
}

template <class Interface, class Default>
Interface& GetOr(std::shared_ptr<Interface>& slot) {
    // The default stays in the slot, so state written to it, such as preferences, is there on the
    // next call until a setter or Reset drops it.
    if (!slot) slot = std::make_shared<Default>();
    return *slot;
}

}  // namespace

IPrefsStore& Services::Prefs() { return GetOr<IPrefsStore, MemoryPrefsStore>(Slots().prefs); }
IFiles& Services::Files() { return GetOr<IFiles, MemoryFiles>(Slots().files); }
IHttpTransport& Services::Http() { return GetOr<IHttpTransport, OfflineTransport>(Slots().http); }
IClock& Services::Clock() { return GetOr<IClock, SystemClock>(Slots().clock); }
IRandom& Services::Random() { return GetOr<IRandom, SeededRandom>(Slots().random); }
IDevice& Services::Device() { return GetOr<IDevice, TestDevice>(Slots().device); }
IAudio& Services::Audio() { return GetOr<IAudio, NullAudio>(Slots().audio); }
// The one service without a separate interface here: the class serves as its own default.
LocalizationService& Services::Localization() {
    return GetOr<LocalizationService, LocalizationService>(Slots().localization);
}
IAdvertSdk& Services::Adverts() { return GetOr<IAdvertSdk, ScriptedAdvertSdk>(Slots().adverts); }
IPushSdk& Services::Push() { return GetOr<IPushSdk, ScriptedPushSdk>(Slots().push); }

// Setting null, here as in the other setters, empties the slot, and the next getter call makes a
// new default.
void Services::SetPrefs(std::shared_ptr<IPrefsStore> prefs) { Slots().prefs = std::move(prefs); }
void Services::SetFiles(std::shared_ptr<IFiles> files) { Slots().files = std::move(files); }
void Services::SetHttp(std::shared_ptr<IHttpTransport> http) { Slots().http = std::move(http); }
void Services::SetClock(std::shared_ptr<IClock> clock) { Slots().clock = std::move(clock); }
void Services::SetRandom(std::shared_ptr<IRandom> random) { Slots().random = std::move(random); }
void Services::SetDevice(std::shared_ptr<IDevice> device) { Slots().device = std::move(device); }
void Services::SetAudio(std::shared_ptr<IAudio> audio) { Slots().audio = std::move(audio); }
void Services::SetLocalization(std::shared_ptr<LocalizationService> localization) {
    Slots().localization = std::move(localization);
}
void Services::SetAdverts(std::shared_ptr<IAdvertSdk> adverts) { Slots().adverts = std::move(adverts); }
void Services::SetPush(std::shared_ptr<IPushSdk> push) { Slots().push = std::move(push); }

// The registry lets go of its services; one that a test still shares lives on, but the getters no
// longer return it.
void Services::Reset() { Slots() = Registry{}; }

}  // namespace lp
