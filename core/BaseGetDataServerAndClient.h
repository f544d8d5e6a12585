// The shape of a loader component that fills a table from the server or from the device.
#pragma once

class BaseGetDataServerAndClient {
 public:
    virtual ~BaseGetDataServerAndClient() = default;
    virtual bool IsStart() const = 0;
    virtual void IsStart(bool value) = 0;
    virtual bool IsSaveData() const = 0;
    virtual void IsSaveData(bool value) = 0;
    virtual void EntryLocal() = 0;
    virtual void EntryServer() = 0;
};
