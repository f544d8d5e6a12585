// Fills the home scene's "EducationPanel" shell: the profession column, the card area, the cancel
// confirmation, the countdown owner, the cancel resend and the footer badge.
#pragma once

struct HomePanelContext;

void BuildEducationPanel(const HomePanelContext& context);
