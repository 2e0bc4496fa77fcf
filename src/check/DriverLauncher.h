// How the check cycle starts the checker driver and learns that it has ended; the real form runs Make.bat from the program folder.
#pragma once

#include "RunFile.h"

#include <memory>
#include <string>

namespace qm {

// One started driver, as far as the cycle needs to know it.
class DriverRun {
public:
    virtual ~DriverRun() = default;
    virtual bool hasEnded() const = 0;
    // Ends the driver together with everything it started.
    virtual void terminate() = 0;
};

class DriverLauncher {
public:
    virtual ~DriverLauncher() = default;
    // Starts the driver for one check; throws (EDriverStartError) when it cannot be started.
    virtual std::unique_ptr<DriverRun> start(const std::string &programFolder) = 0;
};

// Starts Make.bat of the program folder with the program folder as its working directory. The process's
// current directory is not used: it follows the file dialogs and is no stable place to look.
class ProcessDriverLauncher : public DriverLauncher {
public:
    std::unique_ptr<DriverRun> start(const std::string &programFolder) override;
};

} // namespace qm
