/*
 * Builds the desktop services and registers them with Services, in an order that matters. The data
 * folder comes first, since the log, the store, the files and the device id live in it.
 */
#include "platform/services/DesktopServices.h"

#include "platform/services/Assets.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopPushSdk.h"
#include "platform/services/DiskFiles.h"
#include "platform/services/IClock.h"
#include "platform/services/IRandom.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/DesktopAdvertSdk.h"
#include "platform/services/Services.h"
#include "platform/services/SqlitePrefsStore.h"

namespace lp {

std::filesystem::path InstallDesktopServices(const DesktopServicesOptions& options) {
  const std::filesystem::path data = DataFolder::Resolve(options.dataFolder);
  // Set before the services are built, so what they log on construction can reach the file.
  Log::SetFile(data / "lifepath.log");
  if (options.assetsRoot && !options.assetsRoot->empty()) Assets::SetRoot(*options.assetsRoot);

  Services::SetPrefs(std::make_shared<SqlitePrefsStore>(data / "prefs.db"));
  Services::SetFiles(std::make_shared<DiskFiles>(data));
  Services::SetHttp(std::make_shared<CurlHttpTransport>());
  Services::SetClock(std::make_shared<SystemClock>());
  Services::SetRandom(std::make_shared<SeededRandom>());
  auto device = std::make_shared<DesktopDevice>(data, options.headless);
  Services::SetDevice(device);
  // Needs the device built above, because the push token is derived from its id.
  Services::SetPush(std::make_shared<DesktopPushSdk>(device->UniqueId()));
  Services::SetAdverts(std::make_shared<DesktopAdvertSdk>());

  auto localization = std::make_shared<LocalizationService>();
  // Reads from the assets root, so a root given in the options must be set by now.
  localization->LoadTables(Assets::Root() / "strings");
  Services::SetLocalization(localization);
  return data;
}

}  // namespace lp
