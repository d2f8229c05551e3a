/*
 * Lets the command line end the program early; otherwise starts the host, then the game.
 */
#include "game/game_report.h"
#include "game/main_loop.h"
#include "platform/host/settings.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = platform::parseCommandLine(argc, argv)) {
        return *exitCode;
    }
    platform::startHost(DescribeGame);
    GameMain();
}
