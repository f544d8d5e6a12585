#pragma once
// The failure of a strict server request. Its message is the name of the transport result that
// failed ("ConnectionError", "ProtocolError", "DataProcessingError").

#include <stdexcept>
#include <string>

class HttpClientException : public std::runtime_error {
 public:
    // Also writes the message to the log at information level.
    explicit HttpClientException(const std::string& message);
};
