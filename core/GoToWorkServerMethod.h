#pragma once
// Confirms a hiring on the server after the fact: one resend of "goToWork" with the stored uid,
// and, by the server's refusal, a repair step and a repeat on the shared routine host (at most
// three repeats a chain). The job feature fills Links at start: core knows no employment record.

#include <functional>
#include <optional>

#include "core/HttpClient.h"
#include "platform/time/Task.h"

class GoToWorkServerMethod {
 public:
    static constexpr int StatusAwaitServerRequestWork = -999;
    static constexpr const char* GO_TO_WORK_IN_SERVER = "Go_to_Work_In_Server";

    // True while a "goToWork" request is being built and handed to the transport; a resend that
    // finds it set does nothing.
    static inline bool IsRequestServerParameters = false;
    // True while a resend chain (an attempt, its repair and its repeats) is under way; the poll
    // starts no second chain meanwhile.
    static inline bool IsChainRunning = false;

    // The employment the resend confirms.
    struct Job {
        int vacancyId = 0;
        int professionId = 0;
        int freeTime = 0;
    };
    struct Links {
        // The current employment; none without one.
        std::function<std::optional<Job>()> CurrentJob;
        // The server accepted the hiring (the quest check of getting a job).
        std::function<void(int professionId)> JobAccepted;
        // Sends the player's assets with the free time raised by the hours given.
        std::function<lp::Task<void>(float addFreeTime)> RaiseServerFreeTime;
        // Resends the education reports at once.
        std::function<void()> ResendEducation;
    };
    static Links& GetLinks();

    // The repeat delay after a refusal; none when the status is not repeated.
    static std::optional<double> RepeatDelay(int status);

    // One attempt of a chain; returns the status answered (StatusAwaitServerRequestWork when
    // nothing was sent or no answer came).
    lp::Task<int> GoToWorkServerMethods(int attempt);
    // A whole chain from attempt 0, with its repeats; skipped while another chain runs.
    lp::Task<void> RunChain();

 private:
    HttpClient _httpClient;
};
