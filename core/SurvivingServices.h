#pragma once
// The boot scene's part that survives scene changes: the routine host, the snackbar, the audio
// component, the click handler, the visit-key view, the connection watch, the advert wrapper and
// the push-token report. Each keeps its first copy, so a reload of the boot scene leaves the
// running ones in place.

void BuildSurvivingServices();
