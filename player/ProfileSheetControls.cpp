/*
 * Runs the nickname editor, the tabs and the lifestyle help popups of the profile sheet. The
 * editor works on a typed copy of the name, and a save goes to the server first, reaching the
 * store and the label only on status 1. The help popups share one ControllerOpenHelpBlock: opening
 * a popup closes the others and restarts a countdown, which FixedUpdate runs until it closes them
 * all.
 */
#include "player/ProfileSheetControls.h"

#include <exception>

#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"

void EditProfileName::Start() {
    _snackbarObject = lp::FindObject("SnackbarCanvas");
    FromStore();
}

void EditProfileName::FromStore() {
    _nickName = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    // _nickName is already set above, so the field is filled without raising its change event.
    if (_inputText) _inputText->SetTextWithoutNotify(_nickName);
}

void EditProfileName::HideArrow() {
    if (_indexArrowProfile) _indexArrowProfile->SetActive(false);
}

void EditProfileName::OpenEdit() {
    HideArrow();
    // The editor starts from the name as it stands now (another sheet may have renamed).
    if (!_isSaving) FromStore();
    if (_inputProfileBlock) _inputProfileBlock->SetActive(true);
}

lp::Task<void> EditProfileName::SaveProfileName() {
    if (_isSaving) co_return;
    // SetName may change _nickName while the request is under way; this copy is the name that is
    // compared, sent, stored and shown.
    const std::string nickName = _nickName;
    // An unchanged name needs no request, so the editor just closes.
    if (nickName == PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME)) {
        if (_inputProfileBlock) _inputProfileBlock->SetActive(false);
        co_return;
    }
    if (menukit::IsBlank(nickName)) {
        menukit::Snackbar(_snackbarObject, "edit_profile_error", kTable, "Имя не может быть пустым");
        co_return;
    }
    // The component may be destroyed during the wait, so after it members are touched only once
    // this reference has been checked.
    lp::Ref<EditProfileName> self(this);
    // Blocks a second save and keeps OpenEdit from overwriting the typed text. Each way out after
    // this point must clear it, or the editor could not save again.
    _isSaving = true;
    int status = 0;
    try {
        status = (co_await HttpClient().UpdateNicknameAsync(nickName)).status;
    } catch (const HttpClientException& error) {
        if (self) self->_isSaving = false;
        Server::Instance().ShowMessageError(error.what());
        co_return;
    } catch (const std::exception& error) {
        // An answer that is no status record changes nothing.
        if (self) self->_isSaving = false;
        lp::Log::Error(std::string("UpdateNicknameAsync: ") + error.what());
        Server::Instance().ShowMessageError("DataProcessingError");
        co_return;
    }
    // Stored before the check of self: the server has already accepted the name, so it must be
    // kept even if the sheet is gone.
    if (status == 1) PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, nickName);
    if (!self) co_return;
    _isSaving = false;
    if (status == 1) {
        if (_profileName) _profileName->SetText(nickName);
        if (_inputProfileBlock) _inputProfileBlock->SetActive(false);
        CompletedQuestChangesName();
    } else if (status == 0) {
        // On a refusal the editor stays open with the typed name, so the player can correct it.
        menukit::Snackbar(_snackbarObject, "edit_profile_error2", kTable, "Имя занято или не подходит");
    } else if (status == -1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, menukit::kQueryErrorLog);
    } else {
        lp::Log::Error("UpdateNicknameAsync: status " + std::to_string(status));
        menukit::Snackbar(_snackbarObject, "error_not_identified", menukit::kErrorTable,
                          "UpdateNicknameAsync: unknown status");
    }
}

void EditProfileName::CompletedQuestChangesName() {
    if (auto& done = PlayerLinks::Get().EndQuestSystemTarget) done(kQuest);
}

void ProfileTabsEvent::OpenTab(const std::string& tab) {
    const lp::Ref<lp::GameObject>* tabs[] = {&_tab1, &_tab2, &_tab3};
    const lp::Ref<lp::GameObject>* contents[] = {&_content1, &_content2, &_content3};
    // Stays -1 for an unknown name, which leaves the tabs as they are; "tab2" gives 1.
    int chosen = -1;
    for (int i = 0; i < 3; ++i)
        if (tab == "tab" + std::to_string(i + 1)) chosen = i;
    if (chosen < 0) return;
    // All three tabs are set on each call, so the one chosen before is reset without being
    // remembered. Missing objects are skipped one by one.
    for (int i = 0; i < 3; ++i) {
        const bool active = i == chosen;
        if (lp::GameObject* object = tabs[i]->get()) {
            if (auto* image = object->GetComponent<lp::Image>())
                image->SetSprite(active ? _tabActiveBg : _tabDefaultBg);
            if (lp::GameObject* title = object->Find("Title"))
                if (auto* text = title->GetComponent<lp::Text>())
                    text->SetColor(active ? kActiveTitle : lp::Color::white());
        }
        if (lp::GameObject* content = contents[i]->get()) content->SetActive(active);
    }
}

void ControllerOpenHelpBlock::CloseBlock(float duration) {
    for (const std::string& name : _lifestyleNames)
        if (lp::GameObject* child = gameObject()->Find(name))
            if (auto* popup = child->GetComponent<OpenPopupAnimation>()) popup->Close(duration);
    // Starts the countdown afresh, so several openings in a row lead to one closing after the
    // last.
    _isClose = true;
    _currentTime = 0.0f;
}

void ControllerOpenHelpBlock::FixedUpdate() {
    if (!_isClose) return;
    if (_currentTime >= static_cast<float>(TimeClose)) {
        CloseBlock(0.8f);
        // Must follow CloseBlock, which sets the flag again; otherwise the popups would be closed
        // anew every 2 seconds.
        _isClose = false;
    }
    // With a fixed step of 0.02 s, the 2 s limit is reached after about 100 steps.
    _currentTime += static_cast<float>(lp::Time::fixedDeltaTime());
}

void PPLifestyleBlockEvents::OpenHelpBlock() {
    // Comes before the opening because it closes this category's popup too and restarts the
    // countdown.
    if (_controllerOpenHelpBlock) _controllerOpenHelpBlock->CloseBlock(0.2f);
    if (!_lifestyleHelpComponent) return;
    lp::Log::Info(std::string("PPLifestyleBlockEvents: help open ") +
                  (_lifestyleHelpComponent->IsOpenInfo() ? "true" : "false"));
    _lifestyleHelpComponent->OpenPopup(0.4f, 0.5f);
}

void PPLifestyleBlockEvents::CloseHelpBlock() {
    if (_lifestyleHelpComponent) _lifestyleHelpComponent->Close(0.5f);
}
