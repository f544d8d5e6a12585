#pragma once

// The data source a countdown reads: which element it counts down and how many seconds are left.
class IArrayTimeElement {
 public:
    virtual ~IArrayTimeElement() = default;
    virtual int IdElement() const = 0;
    virtual double EndTime() const = 0;
};

// A saved start and end of a countdown. Kept for the timer record's shape; nothing fills it.
class IArraySaveTimeElement {
 public:
    virtual ~IArraySaveTimeElement() = default;
    virtual double StartTime() const = 0;
    virtual double EndSaveTime() const = 0;
};
