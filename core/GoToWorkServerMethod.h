#pragma once
// The go-to-work sender's process-wide state.

class GoToWorkServerMethod {
 public:
    // True while a "goToWork" request is being built and handed to the transport; a resend that
    // finds it set does nothing.
    static inline bool IsRequestServerParameters = false;
};
