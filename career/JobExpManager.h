// The profession-experience service of the open scene; the economy adds the job experience of
// each minute through it.
#pragma once

class JobExpManager {
 public:
    virtual ~JobExpManager() = default;
    // The live service of the open scene; none when the scene has none.
    static inline JobExpManager* Instanse = nullptr;
    virtual void AddExpProfession(int professionId, int addExp) = 0;
};
