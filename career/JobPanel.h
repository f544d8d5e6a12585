// Fills the home scene's "JobPanel" shell: the header with the job and its buttons, the
// qualification ladder, the leave-job popup, the footer's work badge; and puts the profession
// experience service on the home scene.
#pragma once

struct HomePanelContext;

void BuildJobPanel(const HomePanelContext& context);
