// The process's resident memory now and at its peak (from /proc/self/status), and restarting the peak.
#pragma once

#include <fstream>
#include <string>

namespace qm::bench {

// Kilobytes of a "VmRSS:" or "VmHWM:" line; 0 where the system does not tell.
inline long statusKilobytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field) {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

inline long residentKilobytes() { return statusKilobytes("VmRSS:"); }
inline long peakResidentKilobytes() { return statusKilobytes("VmHWM:"); }

// Starts a new peak at the current resident size, so one step's peak can be measured inside a longer
// run; false where the system does not allow it.
inline bool resetPeakResident()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

} // namespace qm::bench
