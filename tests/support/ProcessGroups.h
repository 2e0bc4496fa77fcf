// Which processes of a process group still run, read from /proc: for tests that must see a driver and everything it started gone.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace qm::test {

// The live members of the group; a zombie has ended and only waits for its parent.
inline std::vector<std::string> liveMembersOfGroup(const std::string &group)
{
    std::vector<std::string> members;
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t afterName = stat.rfind(')'); // the command name may hold spaces and parentheses
        if (afterName == std::string::npos) continue;
        std::istringstream fields(stat.substr(afterName + 1));
        std::string state, parent, processGroup;
        fields >> state >> parent >> processGroup;
        if (processGroup == group && state != "Z" && state != "X") members.push_back(pid);
    }
    return members;
}

// Waits, at most ten seconds, until the group has no live member.
inline bool groupEnds(const std::string &group)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!liveMembersOfGroup(group).empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A driver that never ends on its own: it starts a helper and both wait far longer than any test.
// It leaves its process group number in group.txt once both run.
inline const std::string kHangingDriverScript = "#!/bin/sh\n"
                                                "sleep 600 &\n"
                                                "read -r pid comm state ppid pgrp rest < /proc/$$/stat\n"
                                                "echo \"$pgrp\" > group.tmp && mv group.tmp group.txt\n"
                                                "sleep 600\n";

} // namespace qm::test
