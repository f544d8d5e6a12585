/*
 * Logs the message during construction, so copying or rethrowing adds nothing.
 */
#include "core/HttpClientException.h"

#include "platform/services/Log.h"

HttpClientException::HttpClientException(const std::string& message) : std::runtime_error(message) {
    lp::Log::Info(message);
}
