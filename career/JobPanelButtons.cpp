/*
 * Handles the buttons of the job panel and keeps their locks up to date. The header's buttons act
 * through the footer and the popup, a ladder row gets its two click handlers when it is wired, and
 * JobButtonChangesState polls the connection state and the stored player data.
 */
#include "career/JobPanelButtons.h"

#include <string>

#include "career/GoToEducationInWorkPanel.h"
#include "career/QualificationModel.h"
#include "core/GoToWorkServerMethod.h"
#include "core/IFooterActivityBlock.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void JobHeaderButtonsEvent::OpenTaskPanel() {
    if (_footerActivityBlock) _footerActivityBlock->OpenTaskPanel();
}

void JobHeaderButtonsEvent::DismissalEmployee() {
    if (_dismissalEmployeeConfirmModal) _dismissalEmployeeConfirmModal->Open(0.5f);
}

void JobButtonEventGoTo::AddedGoToExpProfession(QualificationModel& row) {
    if (!row.GoToGetExpPanelButton) return;
    lp::Ref<IFooterActivityBlock> footer = _footerActivityBlock;
    // Clears the old handler first, since wiring the same row twice would otherwise open the tasks
    // twice per click.
    row.GoToGetExpPanelButton->onClick.RemoveAllListeners();
    row.GoToGetExpPanelButton->onClick.AddListener([footer] {
        if (footer) footer->OpenTaskPanel();
    });
}

void JobButtonEventGoTo::AddedGoToEducationButton(QualificationModel& row,
                                                  const std::string& professionIconName) {
    if (!row.GoToEductionPanelButton) return;
    lp::Ref<IFooterActivityBlock> footer = _footerActivityBlock;
    // Looked up on first use and kept. If it is still absent, this row's handler holds an empty
    // Ref and only opens the panel until the row is wired again.
    if (!_goToEducationInWorkPanel && _educationPanelList)
        _goToEducationInWorkPanel = _educationPanelList->GetComponent<GoToEducationInWorkPanel>();
    lp::Ref<GoToEducationInWorkPanel> education = _goToEducationInWorkPanel;
    row.GoToEductionPanelButton->onClick.RemoveAllListeners();
    row.GoToEductionPanelButton->onClick.AddListener([footer, education, professionIconName] {
        if (footer) footer->OpenEducationPanel();
        if (education) education->SelectedOpenElement(professionIconName, true);
    });
}

void JobButtonChangesState::FixedUpdate() {
    _time += lp::Time::fixedDeltaTime();
    // The first step checks at once; later checks come about one second of fixed time apart.
    if (!_isFirst && _time < _nextCheck) return;
    _isFirst = false;
    _nextCheck = _time + 1.0;
    ChangesState();
}

void JobButtonChangesState::ChangesState() {
    const bool online = Server::Instance().IsConnectToServer;
    const bool confirmed = PlayerPrefsSafe::GetInt(GoToWorkServerMethod::GO_TO_WORK_IN_SERVER) == 1;
    // The tasks need both the connection and a stored mark of 1; leaving the job needs only the
    // connection.
    const bool tasks = online && confirmed;
    if (_taskButton) _taskButton->SetInteractable(tasks);
    if (_taskButtonBlock) _taskButtonBlock->SetActive(!tasks);
    if (_dismissalButton) _dismissalButton->SetInteractable(online);
    if (_dismissalButtonBlock) _dismissalButtonBlock->SetActive(!online);
    if (_taskMarker) _taskMarker->SetActive(online);
    if (online && _taskMarkerCount) {
        const int count = PlayerPrefsSafe::GetInt("CountTaskUser");
        // A count of 3 shows "3"; zero or a negative count shows "!".
        _taskMarkerCount->SetText(count <= 0 ? "!" : std::to_string(count));
    }
}
