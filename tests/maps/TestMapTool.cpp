// test-map-tool: builds a test map around a script and reads entries back through StormLib, for the end-to-end tests.
#include "TestMaps.h"

#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "build" && argc == 3) { // build MAP < SCRIPT: the script and a map's usual binary entries
            const std::string script{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
            qm::test::buildArchive(argv[2], qm::test::typicalEntries(script), true);
            return 0;
        }
        if (command == "entries" && argc == 3) { // entries MAP: every entry as its name, a tab and its size and hash
            for (const auto &[name, bytes] : qm::test::readAllEntries(argv[2]))
                std::cout << name << '\t' << bytes.size() << '\t' << std::hash<std::string>{}(bytes) << '\n';
            return 0;
        }
        if (command == "read" && argc == 4) { // read MAP ENTRY: the entry's bytes
            std::cout << qm::test::readAllEntries(argv[2]).at(argv[3]);
            return 0;
        }
    } catch (const std::exception &error) {
        std::cerr << "test-map-tool: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: test-map-tool build MAP < SCRIPT | entries MAP | read MAP ENTRY\n";
    return 2;
}
