// Loader of the education catalogue: the server's rows, else the cache file "/MockEducation.dat",
// else the built-in copy (which then becomes the cache file). The economy waits for its mark.
#pragma once

#include <vector>

#include "core/BaseGetDataServerAndClient.h"
#include "core/models/ResponseEductionModel.h"
#include "platform/time/Task.h"

class EFacultyLoadEducationProgram : public BaseGetDataServerAndClient {
 public:
    static inline bool isLoadFacultyEProgram = false;

    // Started without waiting.
    static void LoadFactoryQualificationsData();
    static lp::Task<void> Load();
    // The cache file or the built-in copy.
    static void LoadMockFactoryQualificationsData();
    // Replaces the catalogue with the rows, in order; a repeated eprogram_id throws and leaves the
    // catalogue as it was.
    static void Fill(const std::vector<ResponseEductionModel::Data>& rows);

    // The loader's shape: the two loads, and two plain marks nothing reads.
    void EntryServer() override { LoadFactoryQualificationsData(); }
    void EntryLocal() override { LoadMockFactoryQualificationsData(); }
    bool IsStart() const override { return _isStart; }
    void IsStart(bool value) override { _isStart = value; }
    bool IsSaveData() const override { return _isSaveData; }
    void IsSaveData(bool value) override { _isSaveData = value; }

 private:
    bool _isStart = false;
    bool _isSaveData = false;
};
