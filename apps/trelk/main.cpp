// The trelk program. Until the engine's world and a level exist it only reports that there is nothing to play.
#include "Core.h"
#include "SchemaCommand.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "schema") == 0)
    {
        return RunSchemaCommand();
    }
    if (argc >= 2 && std::strcmp(argv[1], "play") != 0)
    {
        std::fprintf(stderr, "trelk: unknown command '%s' (expected: play or schema)\n", argv[1]);
        return 2;
    }
    std::printf("trelk: no level yet: the engine's world and the default level are still being built.\n");
    return 0;
}
