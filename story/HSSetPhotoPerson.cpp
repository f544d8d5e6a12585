/*
 * Polls the saved appearance name and the current job each physics tick, and resolves them to
 * picture paths only when one of them has changed. The images are then compared with the resolved
 * paths, so a picture that already matches is not set again.
 */
#include "story/HSSetPhotoPerson.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Color.h"
#include "platform/ui/Resources.h"
#include "player/JobDictionary.h"
#include "player/PlayerConst.h"

namespace {

void Show(const lp::Ref<lp::Image>& image, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    // Until the first picture the image stands empty (clear); a picture is drawn untinted.
    image->SetColor(lp::Color::white());
}

}  // namespace

void HSSetPhotoPerson::LookUp(const std::string& imageName, const std::string& folder) {
    _imageName = imageName;
    _folder = folder;
    const std::string base = kFolder + folder + "/" + imageName;
    // A missing picture becomes an empty path, which Show ignores, so the image keeps what it had.
    _full = lp::Resources::SpriteExists(base) ? base : "";
    _icon = lp::Resources::SpriteExists(base + "_icon") ? base + "_icon" : "";
}

void HSSetPhotoPerson::FixedUpdate() {
    const std::string imageName = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME);
    if (imageName.empty()) return;
    const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord();
    const std::string& folder = job ? job->profession_acronym : kDefaultFolder;
    if (imageName != _imageName || folder != _folder) LookUp(imageName, folder);

    if (_personImage && _personImage->sprite() != _full) Show(_personImage, _full);
    // The header icon decides for both: its tutorial copy is updated only when the header icon
    // differs.
    if (_characterIconInPanel && _characterIconInPanel->sprite() != _icon) {
        Show(_characterIconInPanel, _icon);
        Show(_characterIconInLearnPanel, _icon);
    }
}
