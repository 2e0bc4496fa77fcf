// The real driver launcher: RunFile on the program folder's Make.bat.
#include "DriverLauncher.h"

#include "CheckFiles.h"

namespace qm {

namespace {

class ProcessDriverRun : public DriverRun {
public:
    explicit ProcessDriverRun(DriverProcess process) : process_(std::move(process)) {}
    bool hasEnded() const override { return process_.hasEnded(); }
    void terminate() override { process_.terminate(); }

private:
    DriverProcess process_;
};

} // namespace

std::unique_ptr<DriverRun> ProcessDriverLauncher::start(const std::string &programFolder)
{
    return std::make_unique<ProcessDriverRun>(RunFile(programFolderFile(programFolder, kDriverFileName), programFolder));
}

} // namespace qm
